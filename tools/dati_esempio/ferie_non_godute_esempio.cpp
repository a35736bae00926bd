#include "tools/dati_esempio/ferie_non_godute_esempio.hpp"

#include <fmt/core.h>

#include <string>

#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dipcau.hpp"
#include "platform/descriptors/pag/perca.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "tools/generatore/archivi.hpp"

namespace kal::strumenti {

namespace {

// The items of the balances a leaver has not taken, by the personalisation the payslip pays
// them by: holidays kept in hours (the metalworking contract's clerks keep them so) and leave.
// Each is an absence of its kind (holidays class '1', leave class '7'), so that the ledger books
// the payment as the balance taken.
struct VoceNonGoduta {
    int codice;
    const char* personalizzazione;
    const char* descrizione;
    const char* classeAssenza;
};
constexpr VoceNonGoduta VOCI[] = {
    {601, "NGOFEH", "Ferie non godute", "1"},
    {602, "NGOPER", "Permessi non goduti", "7"},
};

pds::Record definizione(const VoceNonGoduta& v) {
    namespace ca = pds::causa;
    pds::Record r(ca::tracciato);
    r.setTesto(ca::CA_TIPO, " ");
    r.setIntero(ca::CA_CODICE, v.codice);
    r.setTesto(ca::CA_DESCRIZIONE, v.descrizione);
    r.setTesto(ca::CA_CLASSE, v.personalizzazione);
    r.setTesto(ca::CA_TIPO_CALCOLO, "N");
    r.setTesto(ca::CA_SEGNO, "+");
    r.setTesto(ca::CA_UNITA, "H");
    // The indemnity in lieu is pay: taxed as ordinary income, subject to contributions and part
    // of the year's pay the severance accrual is worked on.
    r.setTesto(ca::CA_CODICE_FISCALE, "1");
    r.setTesto(ca::CA_ASSOGGETTAMENTO, "1");
    r.setTesto(ca::CA_CODICE_TFR, "1");
    r.setTesto(ca::CA_GRUPPO, v.classeAssenza);
    // The hours are the balance the payslip sets, valued at the hourly pay on every element of
    // the pay (the holidays are paid as the pay actually earned).
    r.setTesto(ca::CA_ESPOSIZIONE, "0");
    r.setTesto(ca::CA_TIPO_BUSTA, "2");
    r.setTesto(ca::CA_TIPO_VALORIZZAZIONE, "0");
    r.setTesto(ca::CA_CATEGORIA, "0");
    for (int i = 0; i < ca::CA_PERCENTUALE.ripetizioni; ++i)
        r.setDec(ca::CA_PERCENTUALE, core::Dec::daIntero(100), i);
    return r;
}

}  // namespace

int scriviFerieNonGoduteCessati(const generatore::Azienda& a) {
    {
        generatore::Scrittore causa("/usr/pag/base/causa");
        for (const VoceNonGoduta& v : VOCI)
            if (!causa.aggiungi(definizione(v))) return 1;
        if (causa.esito() != 0) return 1;
    }
    {
        generatore::Scrittore perca("/usr/pag/base/perca");
        for (const VoceNonGoduta& v : VOCI) {
            pds::Record r(pds::perca::tracciato);
            r.setTesto(pds::perca::PE_PERSONALIZZAZIONE, v.personalizzazione);
            r.setTesto(pds::perca::PE_DESCRIZIONE, v.descrizione);
            if (!perca.aggiungi(r)) return 1;
        }
        if (perca.esito() != 0) return 1;
    }
    // Each leaver's standing items of his last month only, after those he has.
    namespace dc = pds::dipcau;
    isam::ArchivioAperto fisse(fmt::format("/usr/pag/{:04d}/dipcau", a.codice), 'u', 'm');
    if (!fisse) return 1;
    for (const generatore::Dipendente& d : a.dipendenti) {
        if (d.cessazione == 0) continue;
        const core::DataCivile fine = core::dataDaNumero(d.cessazione);
        pds::Record chiave(dc::tracciato);
        chiave.setTesto(dc::DC_TIPO, "A");
        chiave.setIntero(dc::DC_ANNO, a.anno);
        chiave.setIntero(dc::DC_DIPENDENTE, d.persona.numero);
        std::string r = chiave.immagine();
        int progressivo = 0;
        for (int rc = fisse.leggiDaChiave(r); rc == 0; rc = fisse.leggiSuccessivo(r)) {
            if (pds::testo(r.data(), dc::DC_TIPO) != "A" ||
                pds::intero(r.data(), dc::DC_ANNO) != a.anno ||
                pds::intero(r.data(), dc::DC_DIPENDENTE) != d.persona.numero)
                break;
            progressivo = pds::intero(r.data(), dc::DC_PROGRESSIVO);
        }
        for (const VoceNonGoduta& v : VOCI) {
            pds::Record c(dc::tracciato);
            c.setTesto(dc::DC_TIPO, "A");
            c.setIntero(dc::DC_ANNO, a.anno);
            c.setIntero(dc::DC_DIPENDENTE, d.persona.numero);
            c.setIntero(dc::DC_PROGRESSIVO, ++progressivo);
            c.setIntero(dc::DC_CAUSALE, v.codice);
            c.setTesto(dc::DC_TIPO_RIGA, "C");
            // Valid in the month and year of the termination alone.
            c.setTesto(dc::DC_TIPO_VALIDITA, "1");
            c.setIntero(dc::DC_MESE_VALIDITA, fine.mese);
            c.setIntero(dc::DC_ANNO_VALIDITA, fine.anno);
            if (fisse.aggiungi(c.immagine()) != 0) return 1;
        }
    }
    return 0;
}

}  // namespace kal::strumenti
