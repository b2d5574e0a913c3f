Set-Trace 0
Go-Forever
