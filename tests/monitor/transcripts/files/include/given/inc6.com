Now
