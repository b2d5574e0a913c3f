Go
Start-VORN-Com
Go-Forever
