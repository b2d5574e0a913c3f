Now
Include-File again.com