Now
Include-File inc5.com
Now
