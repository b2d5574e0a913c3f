Now
Include-File inc3.com
Now
