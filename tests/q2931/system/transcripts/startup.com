Show-Versions
List-Ready-Queue
Go
List-Ready-Queue
List-Process -
Quit
