Now
Include-File inc4.com
Now
