Set-Trace 3
Output-To Serve 0 Left
Go
List-Trace-Values