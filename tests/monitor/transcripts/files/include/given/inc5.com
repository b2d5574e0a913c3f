Now
Include-File inc6.com
Now
