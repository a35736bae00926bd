#include "tools/dati_esempio/detrazioni_2024.hpp"

#include <string>

#include "platform/core/decimale.hpp"
#include "platform/descriptors/base/detraz.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/perca.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::strumenti {

namespace {

core::Dec importo(const char* testo) {
    return core::Dec::daTesto(testo).value_or(core::Dec{});
}

// The record added to the archive unless one with its key is there already. 0 done.
int aggiungiSeManca(const char* archivio, const std::string& record) {
    isam::ArchivioAperto a(archivio, 'u', 'm');
    if (!a) return 1;
    std::string letto = record;
    letto.resize(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
    if (a.leggiEsatto(letto) == 0) return 0;
    std::string r = record;
    r.resize(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
    return a.aggiungi(r) == 0 ? 0 : 1;
}

// The pay item of the supplementary treatment of D.L. 3/2020 (the tax-wedge credit, CUNIRP): a
// tax item paid with the net, outside the taxable, contribution and severance-pay bases, on any
// payslip.
int scriviVoceTrattamentoIntegrativo() {
    namespace ca = pds::causa;
    namespace pe = pds::perca;
    pds::Record v(ca::tracciato);
    v.setTesto(ca::CA_TIPO, " ");
    v.setIntero(ca::CA_CODICE, CODICE_TRATTAMENTO_INTEGRATIVO);
    v.setTesto(ca::CA_DESCRIZIONE, "Trattamento integrativo");
    v.setTesto(ca::CA_CLASSE, "CUNIRP");
    v.setTesto(ca::CA_TIPO_CALCOLO, "N");
    v.setTesto(ca::CA_SEGNO, "+");
    v.setTesto(ca::CA_UNITA, "M");
    v.setTesto(ca::CA_CODICE_FISCALE, "0");
    v.setTesto(ca::CA_ASSOGGETTAMENTO, "0");
    v.setTesto(ca::CA_CODICE_TFR, "0");
    v.setTesto(ca::CA_GRUPPO, "0");
    // A tax item ('3'): the net takes its amount as it stands.
    v.setTesto(ca::CA_CATEGORIA, "3");
    v.setTesto(ca::CA_ESPOSIZIONE, "0");
    v.setTesto(ca::CA_TIPO_BUSTA, "1");
    pds::Record p(pe::tracciato);
    p.setTesto(pe::PE_PERSONALIZZAZIONE, "CUNIRP");
    p.setTesto(pe::PE_DESCRIZIONE, "Trattamento integrativo D.L. 3/2020");
    return aggiungiSeManca("/usr/pag/base/causa", v.immagine()) |
           aggiungiSeManca("/usr/pag/base/perca", p.immagine());
}

}  // namespace

int scriviDetrazioni2024() {
    namespace dz = pds::detraz;
    isam::ArchivioAperto detraz("/usr/base/detraz", 'u', 'm');
    if (!detraz) return 1;
    std::string r(static_cast<std::size_t>(detraz.lunghezzaRecord()), '\0');
    pds::setLettera(r.data(), dz::DZ_TIPO, 'I');
    pds::setIntero(r.data(), dz::DZ_ANNO, 2024);
    if (detraz.leggiEsatto(r) != 0) return 1;
    char* t = r.data();

    // Employee work deduction, art. 13 c. 1 TUIR as D.Lgs. 216/2023 sets it for 2024: 1,955 up to
    // 15,000 (never below 690, or 1,380 for a fixed-term employment); 1,910 + 1,190 x (28,000 -
    // R) / 13,000 up to 28,000; 1,910 x (50,000 - R) / 22,000 up to 50,000; nothing above. The
    // further 65 of art. 1 c. 2 L. 234/2021 for incomes above 25,000 and up to 35,000. No
    // increment bands since 2022.
    pds::setDec(t, dz::DZ_LAVORO_BASE, importo("1910"));
    pds::setDec(t, dz::DZ_LAVORO_AGGIUNTIVA, importo("1190"));
    pds::setDec(t, dz::DZ_LAVORO_LIMITE, importo("15000"), 0);
    pds::setDec(t, dz::DZ_LAVORO_LIMITE, importo("28000"), 1);
    pds::setDec(t, dz::DZ_LAVORO_LIMITE, importo("50000"), 2);
    pds::setDec(t, dz::DZ_LAVORO_MINIMA, importo("1955"));
    pds::setDec(t, dz::DZ_ULTERIORE_DA, importo("25000.01"));
    pds::setDec(t, dz::DZ_ULTERIORE_A, importo("35000"));
    pds::setDec(t, dz::DZ_ULTERIORE_DETRAZIONE, importo("65"));

    // Spouse, art. 12 c. 1 a) TUIR: 800 - 110 x R / 15,000 up to 15,000; 690 up to 40,000, raised
    // by 10, 20, 30, 20 and 10 in the bands above 29,000 up to 29,200, 34,700, 35,000, 35,100 and
    // 35,200; 690 x (80,000 - R) / 40,000 up to 80,000.
    pds::setDec(t, dz::DZ_CONIUGE_BASE, importo("690"));
    pds::setDec(t, dz::DZ_CONIUGE_AGGIUNTIVA, importo("110"));
    pds::setDec(t, dz::DZ_CONIUGE_LIMITE, importo("15000"), 0);
    pds::setDec(t, dz::DZ_CONIUGE_LIMITE, importo("40000"), 1);
    pds::setDec(t, dz::DZ_CONIUGE_LIMITE, importo("80000"), 2);
    const char* da[] = {"29000.01", "29200.01", "34700.01", "35000.01", "35100.01"};
    const char* a[] = {"29200", "34700", "35000", "35100", "35200"};
    const char* aumento[] = {"10", "20", "30", "20", "10"};
    for (int i = 0; i < 5; ++i) {
        pds::setDec(t, dz::DZ_CONIUGE_FASCIA_DA, importo(da[i]), i);
        pds::setDec(t, dz::DZ_CONIUGE_FASCIA_A, importo(a[i]), i);
        pds::setDec(t, dz::DZ_CONIUGE_CORRETTIVO, importo(aumento[i]), i);
    }

    // Children aged 21 or more, art. 12 c. 1 c) TUIR as D.Lgs. 230/2021 sets it from March 2022:
    // 950 x (95,000 + 15,000 for each child after the first - R) / that limit. The increments for
    // a child under three, a handicapped child and more than three children ended in February
    // 2022 and are zero.
    pds::setDec(t, dz::DZ_FIGLI_BASE, importo("950"));
    pds::setDec(t, dz::DZ_FIGLI_LIMITE, importo("95000"));
    pds::setDec(t, dz::DZ_FIGLI_AUMENTO_LIMITE, importo("15000"));

    // Other dependants, art. 12 c. 1 d) TUIR: 750 x (80,000 - R) / 80,000.
    pds::setDec(t, dz::DZ_ALTRI_BASE, importo("750"));
    pds::setDec(t, dz::DZ_ALTRI_LIMITE, importo("80000"));

    // The annual widths of the 2024 brackets for the comparisons of tax and deductions (23 % on
    // the first 28,000, 35 % on the next 22,000, 43 % above), and the supplementary treatment of
    // D.L. 3/2020 as L. 234/2021 keeps it: 1,200 a year up to 15,000, and up to 28,000 where the
    // deductions exceed the gross tax.
    const char* ampiezze[] = {"28000", "22000", "999999999.99"};
    for (int i = 0; i < 3; ++i)
        pds::setDec(t, dz::DZ_AMPIEZZA_ANNUA, importo(ampiezze[i]), i);
    pds::setDec(t, dz::DZ_CREDITO_DL32020, importo("1200"));
    pds::setDec(t, dz::DZ_CREDITO_LIMITE, importo("15000"));
    pds::setDec(t, dz::DZ_CREDITO_LIMITE_SUPERIORE, importo("28000"));

    if (detraz.riscrivi(r) != 0) return 1;
    return scriviVoceTrattamentoIntegrativo();
}

}  // namespace kal::strumenti
