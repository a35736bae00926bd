/*
 * Totals a worker's liable pay items month by month and writes a tele_s record for each month with
 * an amount. The entry function checks the run's period, then for each month sets two totals to
 * zero and walks the payslips; the callback reads each payslip's item record and passes it to the
 * summing function, which sorts the amounts by the kind in the item's definition. The totals
 * travel as 7-byte stored decimals, the form in which the record takes them. A failure ends the
 * loop over the months.
 */
#include "filing_engine/employees/sezioni_l_2011.hpp"

#include <fmt/format.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/progressivi.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_s.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/campi.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace cb = pds::cbuste;
namespace ca = pds::causa;
namespace ts = pds::tele_s;
using core::Dec;

constexpr int NUMERO_VOCI = 40;
constexpr int LAYOUT_CAUSA = 32;
constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LUNGHEZZA_TELE_S = 512;
constexpr int LAYOUT_TELE_S = 7;
constexpr int LUNGHEZZA_DEC = 7;
constexpr int ANNO_SEZIONI_L = 2011, MESE_SEZIONI_L = 11, ULTIMO_MESE_SEZIONI_L = 10;

Dec decimale(const char* campo) {
    return Dec::carica(campo, LUNGHEZZA_DEC);
}

// One month's totals, handed to the payslip callback together with the company whose item records
// it reads.
struct SommeMese {
    int azienda;
    char sommaA[LUNGHEZZA_DEC];
    char sommaT[LUNGHEZZA_DEC];
};

// Adds the liable items of each payslip of the walk.
int visitaBusta(char* busta, void* dati) {
    auto* s = static_cast<SommeMese*>(dati);
    std::vector<char> causali(LUNGHEZZA_RECORD, '\0');
    if (labor::files::fnLAVLeggiRecordCausaleWithPathNameW32(
            busta, causali.data(), labor::files::MODO_LEGGI, s->azienda, 0) == 0)
        sbSommaCausaliAssoggettateAT(causali.data(), s->sommaA, s->sommaT);
    return 1;
}

}  // namespace

void sbSommaCausaliAssoggettateAT(const char* causali, char* sommaA, char* sommaT) {
    // The totals are loaded, increased and stored back, so one pair gathers several payslips; the
    // caller must start them as valid decimals.
    Dec a = decimale(sommaA), t = decimale(sommaT);
    std::vector<char> definizione(LUNGHEZZA_RECORD, '\0');
    for (int i = 0; i < NUMERO_VOCI; ++i) {
        const int codice = pds::intero(causali, cb::CB_CODICE, i);
        // An empty slot is skipped and not taken as the end of the list, so filled slots after it
        // still count.
        if (codice <= 0) continue;
        if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, LAYOUT_CAUSA, "/usr/pag/base/causa",
                                                definizione.data(), 0) < 1)
            continue;
        if (*pds::posto(definizione.data(), ca::CA_ASSOGGETTAMENTO) == '0') continue;
        // Each item is rounded before it is added: two items of 10.004 give 20.00, while rounding
        // their sum would give 20.01.
        const Dec importo = pds::dec(causali, cb::CB_IMPORTO, i).arrotondato(2);
        const char genere = *pds::posto(definizione.data(), ca::CA_GENERE_ASSOGGETTAMENTO);
        if (genere == 'A')
            a += importo;
        else if (genere == 'T')
            t += importo;
    }
    a.salva(sommaA, LUNGHEZZA_DEC);
    t.salva(sommaT, LUNGHEZZA_DEC);
}

int fnScriviRecordTeleS_L(const char* parametri, const char* recordChiave, int mese,
                          const char* importoA, const char* importoT) {
    std::vector<char> record(LUNGHEZZA_RECORD, '\0');
    char* r = record.data();
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(r, LUNGHEZZA_TELE_S, LAYOUT_TELE_S) != 0)
        return 1;
    char* tipo = pds::posto(r, ts::TS_TIPO);
    tipo[0] = 'L';
    // The second letter comes from the key record: a type "PB" there gives "LB" here.
    tipo[1] = pds::testo(recordChiave, ts::TS_TIPO)[1];
    // The worker key of the key record, month to second progressive, as the section records
    // share it.
    for (const pds::Campo* campo : {&ts::TS_MESE, &ts::TS_ANNO, &ts::TS_POSIZIONE,
                                    &ts::TS_LAVORATORE, &ts::TS_PROGRESSIVO, &ts::TS_PROGRESSIVO_2})
        pds::copia(r, recordChiave, *campo);
    const std::string percorso = percorsoArchivioLav(aziendaParametri(parametri), "tele_s");
    // The type and the worker key must be in the record by now, because the next progressive is
    // looked up from it.
    const int progressivo = fnProssimoProgressivoTele(r, percorso.c_str());
    if (progressivo < 0) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", isam::get_iserrno(), percorso);
        return 1;
    }
    pds::setIntero(r, ts::TS_PROGRESSIVO_3, progressivo);
    pds::setIntero(r, ts::TS_MESE_L, mese);
    // The amounts are copied byte for byte, so the caller must pass them already stored as
    // decimals of the field's length.
    std::memcpy(pds::posto(r, ts::TS_IMPORTO_A_L), importoA, ts::TS_IMPORTO_A_L.lunghezza);
    std::memcpy(pds::posto(r, ts::TS_IMPORTO_T_L), importoT, ts::TS_IMPORTO_T_L.lunghezza);
    isam::ArchivioAperto archivio(percorso, 'u', 'a');
    if (!archivio) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivio.errore(), percorso);
        return 1;
    }
    return fnScriviRecord(archivio.handle(), r, percorso.c_str());
}

int fnSezioniL2011(const char* parametri, const char* recordChiave, const char* dipendente) {
    if (annoParametri(parametri) != ANNO_SEZIONI_L || meseParametri(parametri) != MESE_SEZIONI_L)
        return 0;
    const int azienda = aziendaParametri(parametri);
    const std::string percorso = fmt::format("/usr/pag/{:04d}/buste", azienda);
    const int numero = pds::intero(dipendente, pds::dip::DIP_NUMERO);
    int scritti = 0;
    for (int mese = 1; mese <= ULTIMO_MESE_SEZIONI_L; ++mese) {
        SommeMese somme{azienda, {}, {}};
        // The braces above leave plain zero bytes; the summing function loads the totals as
        // decimals, so a decimal zero is stored first.
        Dec().salva(somme.sommaA, LUNGHEZZA_DEC);
        Dec().salva(somme.sommaT, LUNGHEZZA_DEC);
        if (labor::files::fnLAVFunzioneStandardLetturaBusteExW32(percorso.c_str(), ANNO_SEZIONI_L,
                                                                 mese, numero, "AB", 0, mese, ' ',
                                                                 0, 0, visitaBusta, &somme) < 0) {
            mostraErroreArchivio("Errore <%d> in apertura archivio: %s", isam::get_iserrno(),
                                 "buste");
            return -1;
        }
        // The sums decide, not the presence of items: amounts of 50 and -50 of one kind cancel,
        // and with the other total at zero the month gets no record.
        if (decimale(somme.sommaA).zero() && decimale(somme.sommaT).zero()) continue;
        if (fnScriviRecordTeleS_L(parametri, recordChiave, mese, somme.sommaA, somme.sommaT) != 0)
            return -1;
        // A mark that something was written, not a count: three months written still return 1.
        scritti = 1;
    }
    return scritti;
}

}  // namespace kal::filing
