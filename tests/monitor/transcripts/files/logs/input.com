Log-Off
Command-Log-Off
Log-On session.log
Now
Log-On
Log-Off
Set-Trace 3
Log-Off
Log-On
Output-To Serve 0 Left
Command-Log-On commands.com
Go
Command-Log-On
Command-Log-Off
Now
Command-Log-On
List-Trace-Values
Command-Log-Off
Log-Off
Log-On no-such-dir/other.log
Log-On
Quit
