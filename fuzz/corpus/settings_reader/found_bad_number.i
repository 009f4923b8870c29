log

F
ten
