#pragma once

// Deletes the temporary files and ends the program, closing every window.
void QuitProgram();
