Now
Include-File inc2.com
Now
