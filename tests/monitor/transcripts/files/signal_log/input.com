Go
Signal-Log - system.log
Signal-Log block B block.log
Signal-Log Game game.log
Signal-Log Left : 1 left.log
Signal-Log channel C channel.log
Signal-Log signalroute RLR route.log
Signal-Log Right stdout
Signal-Log Game no-such-dir/x.log
Signal-Log Worker:1 worker.log
List-Signal-Log
Set-Trace 0
Output-To Serve 1 Left
Output-To Go 1 Game
Go
Close-Signal-Log 7
Close-Signal-Log ?
9
Close-Signal-Log 6
List-Signal-Log
Output-To Serve 0 Left
Go
Close-Signal-Log
1
Close-Signal-Log 1
Close-Signal-Log 1
Close-Signal-Log 2
Close-Signal-Log 1
Signal-Log Left sole.log
Output-To Serve 0 Left
Close-Signal-Log
Close-Signal-Log
Quit
