Output-To Urgent Game
Go-Forever

List-Ready-Queue
@
Go

Now
@
Go-Forever

List-Ready-Queue
