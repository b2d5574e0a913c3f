Go
Command-Log-On
Command-Log-Off
List-Trace-Values
Command-Log-Off
