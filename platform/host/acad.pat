;; Hatch patterns of the stand-in host. Only the headers are ever read.
*SOLID, Solid fill
45, 0,0, 0,1
*LINES, Parallel lines
0, 0,0, 0,3
*GRID, Square tiles
0, 0,0, 0,6
90, 0,0, 0,6
