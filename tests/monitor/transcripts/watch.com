Go
Set-Scope Left
Breakpoint-Variable Rallies -
Breakpoint-Transition Right - - - Ball - - - Next-Transition
Output-To Serve(2) Left
Go
Go
List-Breakpoints
Remove-Breakpoint 2
Go
Go
Examine-Variable (Left) Rallies
