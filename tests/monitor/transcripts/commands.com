?
?
Now
? Now
next
NextTransition
Start-UI
xyzzy
Now; Scope ;Now
Now;;Now
N-T ; List-Ready-Queue
next-t
n-v-t
q
no
@
@
QUIT
