#pragma once
// The worker's day classes kept while a payslip is declared.

#include <string>

namespace kal::filing {

// While an object lasts, the day classes fnLeggiCalendarioDipendente builds on this thread are
// kept with the records they were built from (employee master, company, run parameters,
// payslip): a call with the same records gets them again without reading the calendars,
// timetables and masters once more. The monthly computation holds one while it declares a
// payslip: its steps ask for the classes several times and write none of the archives they come
// from. Classes whose build showed a message are not kept, so each call shows it as before.
// Objects nest: the innermost one serves.
class MemoriaClassiGiorno {
  public:
    MemoriaClassiGiorno();
    ~MemoriaClassiGiorno();
    MemoriaClassiGiorno(const MemoriaClassiGiorno&) = delete;
    MemoriaClassiGiorno& operator=(const MemoriaClassiGiorno&) = delete;

    // The innermost object of the thread; null when there is none.
    static MemoriaClassiGiorno* attiva();
    // Whether classes are kept for these four records (compared where they stand).
    bool tiene(const char* dipendente, const char* azienda, const char* parametri,
               const char* busta) const;
    const std::string& classi() const { return classi_; }
    const std::string& classiBase() const { return classiBase_; }
    // Keeps the classes of the four records in place of the earlier ones (the strings are taken
    // over).
    void conserva(const char* dipendente, const char* azienda, const char* parametri,
                  const char* busta, std::string& classi, std::string& classiBase);
    // Keeps nothing.
    void dimentica() { valida_ = false; }

  private:
    MemoriaClassiGiorno* precedente_ = nullptr;
    bool valida_ = false;
    // The four records, one after the other.
    std::string chiave_;
    std::string classi_, classiBase_;
};

}  // namespace kal::filing
