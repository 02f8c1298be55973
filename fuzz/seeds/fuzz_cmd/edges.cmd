[Command]
name = "a"
[Command]
name = b
command = x ; c
time = 3
[Statedef -1]
[State -1, a] ;h
type = x ;t
value = 1
trigger1 = 1 ;x

;c
[State 0]
