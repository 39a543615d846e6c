// Child processes of the game: the editor's rating runs the game's own level checker in the
// background. Started with an argument list (the game's own program when args[0] is empty),
// standard output to a file; polled without waiting.
#pragma once
#include <string>
#include <vector>

// Starts args (args[0] the program; "" for this program) with standard output written to
// out_file and standard error discarded. The process id, or -1 when it could not start.
int Process_Start(std::vector<std::string> args, const std::string& out_file);
// 0 while the process runs; 1 once it has ended (exit_code then holds its code, -1 when a
// signal ended it); -1 for no such child.
int Process_Poll(int pid, int& exit_code);
// Ends a running child and collects it.
void Process_Stop(int pid);
