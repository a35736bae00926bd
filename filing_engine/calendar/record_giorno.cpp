/*
 * Fetches a day's record by building its key from a stored date, and converts between whole
 * numbers and stored decimals.
 */
#include "filing_engine/calendar/record_giorno.hpp"

#include <cstring>
#include <vector>

#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/isam/isam.hpp"

namespace kal::filing {

int fnLeggiRecordPerData(int fd, char* record, int numero, const char* data) {
    const int lunghezza = isam::GetRecSize(fd);
    const int32_t giorno = core::caricaInt32(data);
    // The key fills bytes 0 to 8, one letter and four 2-byte integers, so a record of 8 bytes or
    // fewer could not hold it. A date number of 0 or below is treated as no date.
    if (lunghezza <= 8 || giorno <= 0) return 0;
    const core::DataCivile d = core::dataDaNumero(giorno);
    std::vector<char> r(static_cast<std::size_t>(lunghezza), 0);
    // The key of the attendance day records: kind 'A', year, month, day, employee.
    pds::setTesto(r.data(), pds::pres::PR_TIPO, "A");
    pds::setIntero(r.data(), pds::pres::PR_ANNO, d.anno);
    pds::setIntero(r.data(), pds::pres::PR_MESE, d.mese);
    pds::setIntero(r.data(), pds::pres::PR_GIORNO, d.giorno);
    pds::setIntero(r.data(), pds::pres::PR_DIPENDENTE, numero);
    if (isam::isamrk(fd, r.data(), 0) != 0) return 0;
    // The caller's buffer is touched only after a successful read, and it must have room for the
    // archive's full record length.
    std::memcpy(record, r.data(), r.size());
    return 1;
}

int fnLeggiDecimaleIntero(const char* campo, int lunghezza) {
    return static_cast<int>(core::Dec::carica(campo, lunghezza).parteIntera());
}

void sbScriviInteroDecimale(int valore, char* campo, int lunghezza) {
    core::Dec::daIntero(valore).salva(campo, lunghezza);
}

}  // namespace kal::filing
