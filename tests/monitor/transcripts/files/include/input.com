Include-File missing.com
Include-File ?
inc1.com
Now
Include-File last.com
