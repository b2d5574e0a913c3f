Start-Env
Go-Forever
