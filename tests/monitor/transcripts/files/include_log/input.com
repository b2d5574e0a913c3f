Log-On session.log
Now
Include-File ./session.log
Command-Log-On commands.com
Include-File commands.com
Log-Off
Include-File ./commands.com
Include-File /dev/stdout
Command-Log-Off
Quit
