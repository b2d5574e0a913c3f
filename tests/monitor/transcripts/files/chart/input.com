Set-Trace 0
Start-Batch-MSC-Log 3
Start-Batch-MSC-Log 1 no-such-dir/x.mpr
List-MSC-Log
Stop-MSC-Log
Go
Output-To Serve 0 Left
Start-Batch-MSC-Log ?
2
chart.mpr
Start-Batch-MSC-Log 1 other.mpr
Set-MSC-Trace Game 2
List-MSC-Log
Go
Output-To Go 1 Game
Output-To Urgent Game
Go
Output-To Serve 0 Left
Step-Symbol
Step-Symbol
Show-Next-Symbol
Go
Output-To Serve 1 Left
Next-Transition
Stop Left
Next-Transition
Quit
