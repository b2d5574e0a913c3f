Include-File config/routing.com
Start-VORN-Com
Go
