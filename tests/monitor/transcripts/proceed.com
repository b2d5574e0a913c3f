Go
Output-To Urgent Game
Proceed-To-Timer
Proceed-To-Timer
Output-To Go 1 Game
Proceed-To-Timer
List-Timer
Go
Proceed-To-Timer
Quit
