#pragma once

#include <cstddef>
#include <string>

// What the system says about processes and threads. Any thread.
namespace Tovemark::Engine::ProcessFigures {

int ProcessorCount();
/// The processor time used so far by all processes that can be read now.
double TotalProcessorSeconds();
/// The bytes that this process has allocated and not yet freed.
std::size_t HeapBytes();

void LowerThreadPriority();
void NameThread(const char* name);
/// The calling thread's frames, one a line.
std::string StackTrace();

} // namespace Tovemark::Engine::ProcessFigures
