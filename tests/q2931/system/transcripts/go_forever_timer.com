Set-Trace 0
Go
Set-Trace 4
Set-Scope IORestart:1
Set-Timer T316 100
Go-Forever
List-Timer
Now
