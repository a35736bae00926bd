#pragma once
// The maintenance semaphore of a company: one run over the company's payroll archives at a time,
// across processes. It is a lock on the company's semaphore file in its payroll folder, taken by
// a guard and released when the guard goes, on every exit of the run (and by the system when the
// process ends).

namespace kal::os {

class SemaforoAzienda {
  public:
    // Takes the company's semaphore without waiting.
    explicit SemaforoAzienda(int azienda);
    ~SemaforoAzienda();
    SemaforoAzienda(const SemaforoAzienda&) = delete;
    SemaforoAzienda& operator=(const SemaforoAzienda&) = delete;

    // True when this guard holds the semaphore; false when another run holds it or the semaphore
    // file cannot be made.
    bool preso() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

}  // namespace kal::os
