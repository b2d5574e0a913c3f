Include-File missing.com
Include-File ?
inc1.com
Now
Include-File self.com
Include-File again.com
Include-File last.com
