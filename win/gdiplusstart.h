#pragma once

// GDI+ for the program: started the first time it is needed, ended with the program.
void startGdiPlus();
