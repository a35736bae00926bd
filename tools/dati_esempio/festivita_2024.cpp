#include "tools/dati_esempio/festivita_2024.hpp"

#include <string>

#include "platform/core/decimale.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/perca.hpp"
#include "platform/descriptors/record.hpp"
#include "tools/generatore/archivi.hpp"

namespace kal::strumenti {

namespace {

struct VoceFestivita {
    int codice;
    const char* personalizzazione;
    char unita;
    const char* descrizione;
};

constexpr VoceFestivita VOCI[] = {
    {6, "FERETG", 'G', "Festivita' retribuite"},
    {7, "FERETH", 'H', "Festivita' retribuite ore"},
};

pds::Record definizione(const VoceFestivita& v) {
    namespace ca = pds::causa;
    pds::Record r(ca::tracciato);
    r.setTesto(ca::CA_TIPO, " ");
    r.setIntero(ca::CA_CODICE, v.codice);
    r.setTesto(ca::CA_DESCRIZIONE, v.descrizione);
    r.setTesto(ca::CA_CLASSE, v.personalizzazione);
    r.setTesto(ca::CA_TIPO_CALCOLO, "N");
    r.setTesto(ca::CA_SEGNO, "+");
    r.setTesto(ca::CA_UNITA, std::string(1, v.unita));
    // Holiday pay is taxed, liable to contributions and to the severance-pay accrual.
    r.setTesto(ca::CA_CODICE_FISCALE, "1");
    r.setTesto(ca::CA_ASSOGGETTAMENTO, "1");
    r.setTesto(ca::CA_CODICE_TFR, "1");
    r.setTesto(ca::CA_GRUPPO, "0");
    // The quantity is the month's count of holidays the payslip puts on the row, never the
    // contractual or the worked days or hours.
    r.setTesto(ca::CA_ESPOSIZIONE, "0");
    // On the base payslips and the additional payslips of kind 'N'.
    r.setTesto(ca::CA_TIPO_BUSTA, "2");
    r.setDec(ca::CA_PERCENTUALE, core::Dec::daIntero(100), 0);
    return r;
}

}  // namespace

int scriviVociFestivita2024() {
    {
        generatore::Scrittore causa("/usr/pag/base/causa");
        for (const VoceFestivita& v : VOCI)
            if (!causa.aggiungi(definizione(v))) return 1;
    }
    generatore::Scrittore perca("/usr/pag/base/perca");
    for (const char* p : {"FERETG", "FERETH"}) {
        pds::Record r(pds::perca::tracciato);
        r.setTesto(pds::perca::PE_PERSONALIZZAZIONE, p);
        r.setTesto(pds::perca::PE_DESCRIZIONE, "Festivita' retribuite");
        if (!perca.aggiungi(r)) return 1;
    }
    return perca.esito();
}

}  // namespace kal::strumenti
