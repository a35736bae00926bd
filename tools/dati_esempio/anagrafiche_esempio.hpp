#pragma once
// The masters of the sample's employees, changed in place after the installation wrote them.

#include <functional>
#include <string>

namespace kal::strumenti {

// Hands the payroll folder of every company ("/usr/pag/<company>/") to `fai` and ORs its
// answers; 1 when the companies cannot be read.
int perOgniCartellaDitta(const std::function<int(const std::string& cartella)>& fai);

// Hands every employee master (records 'A' of each company's "dip") to `cambia` and rewrites it.
// 0 done, 1 when the companies cannot be read or a master cannot be rewritten.
int aggiornaAnagraficheDipendenti(const std::function<void(char* anagrafica)>& cambia);

}  // namespace kal::strumenti
