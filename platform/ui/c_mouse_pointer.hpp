#pragma once
// cMousePointer: sets the mouse pointer for the time a procedure runs and puts the previous one
// back when the object goes out of scope. Forms create one at the start of a long load and set
// Pointer(11), the hourglass. Setting it twice keeps only the pointer in force before the second
// setting.
//
// Pointer codes: 0 the default, 1 arrow, 2 cross, 3 text beam, 11 hourglass, 13 arrow with
// hourglass; other codes show the default pointer but are kept as the current code.

#include <cstdint>

namespace kal::ui {

class cMousePointer {
  public:
    cMousePointer() = default;
    ~cMousePointer();
    cMousePointer(const cMousePointer&) = delete;
    cMousePointer& operator=(const cMousePointer&) = delete;

    // The screen's current pointer.
    int16_t Pointer() const;
    // Saves the screen's current pointer, then sets the new one.
    void Pointer(int16_t puntatore);

  private:
    int16_t salvato_ = -1;
};

// The screen's pointer code, for the guard and for tests.
int16_t puntatoreSchermo();
void impostaPuntatoreSchermo(int16_t puntatore);

}  // namespace kal::ui
