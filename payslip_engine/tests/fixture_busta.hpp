#pragma once
// Fixtures of the payslip tests: a calculation context with its own payslip, other-data and
// new-adjustment slots, pay-item definitions and rows built by field name, and the payroll tables
// of a test data root.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/chiave_lavoro_busta.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dipprec.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/perca.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"

namespace kal::payslip::prova {

namespace rcb = pds::riga_causale_busta;

// The payslip key of `da` (year, employee, month, kind, number) into `verso`, with its letter.
inline void copiaChiave(char* verso, const char* da, char lettera) {
    namespace klb = pds::chiave_lavoro_busta;
    for (const pds::Campo* c :
         {&klb::KLB_ANNO, &klb::KLB_DIPENDENTE, &klb::KLB_MESE, &klb::KLB_GENERE, &klb::KLB_NUMERO})
        pds::copia(verso, da, *c);
    pds::setLettera(verso, klb::KLB_LETTERA, lettera);
}

// A context whose record pointers lead to slots of its own, with 41 cleared rows.
class Contesto {
  public:
    Contesto()
        : ctx_(std::make_unique<CalcoloBustaContext>()),
          busta_(host::DIMENSIONE_SLOT, '\0'),
          altri_(host::DIMENSIONE_SLOT, '\0'),
          conguaglio_(host::DIMENSIONE_SLOT, '\0') {
        std::memset(ctx_.get(), 0, sizeof(CalcoloBustaContext));
        ctx_->recordBusta = busta_.data();
        ctx_->altriDatiBusta = altri_.data();
        ctx_->datiNuovoConguaglio = conguaglio_.data();
        ctx_->codiceCalendario = -1;
        ctx_->calendarioConGiorniS = -1;
        pds::recordVuoto(pds::buste::tracciato, busta_.data());
        pds::setLettera(busta_.data(), pds::buste::BU_GENERE, 'B');
        pds::setIntero(busta_.data(), pds::buste::BU_ANNO, 2024);
        pds::setIntero(busta_.data(), pds::buste::BU_MESE, 3);
        pds::setIntero(busta_.data(), pds::buste::BU_DIPENDENTE, 12);
        pds::recordVuoto(pds::ditte::tracciato, ctx_->recordDitta);
        for (int n = 0; n < RIGHE_CONTESTO; ++n)
            sbAzzeraRigaCausale(&ctx_->righeCausali[0][0], n);
        ctx_->meseRiferimento = 3;
        ctx_->annoRiferimento = 2024;
    }
    CalcoloBustaContext* operator->() { return ctx_.get(); }
    CalcoloBustaContext* get() { return ctx_.get(); }
    char* busta() { return busta_.data(); }

  private:
    std::unique_ptr<CalcoloBustaContext> ctx_;
    std::vector<char> busta_, altri_, conguaglio_;
};

// A used row of the grid.
inline void riga(CalcoloBustaContext* ctx, int n, char tipo, int codice,
                 const std::string& personalizzazione = "VOCE  ") {
    char* r = ctx->righeCausali[n];
    pds::setLettera(r, rcb::RCB_TIPO, tipo);
    scriviParola(r, rcb::RCB_CODICE, codice);
    pds::setTesto(r, rcb::RCB_PERSONALIZZAZIONE, personalizzazione);
}

// The image of the grid's 40 rows.
inline std::string griglia(CalcoloBustaContext* ctx) {
    return std::string(&ctx->righeCausali[0][0], riga_causale::DIMENSIONE_TABELLA);
}

// A pay-item definition of "/usr/pag/base/causa".
inline pds::Record definizione(int codice, const std::string& personalizzazione, char segno = '+',
                               char unita = 'H') {
    namespace ca = pds::causa;
    pds::Record d(ca::tracciato);
    pds::setLettera(d.dati(), ca::CA_TIPO, ' ');
    pds::setIntero(d.dati(), ca::CA_CODICE, codice);
    pds::setTesto(d.dati(), ca::CA_DESCRIZIONE, "Voce " + personalizzazione);
    pds::setTesto(d.dati(), ca::CA_CLASSE, personalizzazione);
    pds::setLettera(d.dati(), ca::CA_SEGNO, segno);
    pds::setLettera(d.dati(), ca::CA_UNITA, unita);
    pds::setLettera(d.dati(), ca::CA_TIPO_CALCOLO, 'N');
    pds::setLettera(d.dati(), ca::CA_CODICE_FISCALE, '1');
    pds::setLettera(d.dati(), ca::CA_ASSOGGETTAMENTO, '1');
    pds::setLettera(d.dati(), ca::CA_CODICE_TFR, '1');
    pds::setLettera(d.dati(), ca::CA_GRUPPO, '0');
    pds::setLettera(d.dati(), ca::CA_ESPOSIZIONE, '0');
    pds::setLettera(d.dati(), ca::CA_TIPO_BUSTA, '1');
    return d;
}

// The definition archive (and the personalisation archive) holding the given records.
inline void scriviDefinizioni(const std::vector<pds::Record>& definizioni,
                              const std::vector<std::pair<std::string, std::string>>& perca = {}) {
    testing::creaArchivio("causa", "/usr/pag/base/causa");
    for (const pds::Record& d : definizioni)
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/causa", d.immagine()), 0);
    testing::creaArchivio("perca", "/usr/pag/base/perca");
    for (const auto& [codice, descrizione] : perca) {
        pds::Record p(pds::perca::tracciato);
        pds::setTesto(p.dati(), pds::perca::PE_PERSONALIZZAZIONE, codice);
        pds::setTesto(p.dati(), pds::perca::PE_DESCRIZIONE, descrizione);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/perca", p.immagine()), 0);
    }
}

// Employee 12 of company 0001 came in March 2024 from company 0002 (its folder made by the
// caller), where he was 30: the earlier employment flagged as a direct transfer, his March base
// payslip there with its other data `altri` (the 'D' record) and its pay items `codici`.
inline void passaggioDaAltraAzienda(std::string altri, const std::vector<int>& codici) {
    namespace dp = pds::dipprec;
    namespace bu = pds::buste;
    namespace cb = pds::cbuste;
    testing::creaArchivio("dipprec", "/usr/pag/0001/dipprec");
    pds::Record p(dp::tracciato);
    p.setTesto(dp::DPR_TIPO, "N");
    p.setIntero(dp::DPR_ANNO, 2024);
    p.setIntero(dp::DPR_DIPENDENTE, 12);
    p.setIntero(dp::DPR_PROGRESSIVO, 1);
    p.setTesto(dp::DPR_PASSAGGIO_DIRETTO, "S");
    p.setIntero(dp::DPR_ALTRA_AZIENDA, 2);
    p.setIntero(dp::DPR_ALTRO_DIPENDENTE, 30);
    p.setIntero(dp::DPR_MESE_PASSAGGIO, 3);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipprec", p.immagine()), 0);
    pds::Record b(bu::tracciato);
    b.setTesto(bu::BU_TIPO, "B");
    b.setIntero(bu::BU_ANNO, 2024);
    b.setIntero(bu::BU_DIPENDENTE, 30);
    b.setIntero(bu::BU_MESE, 3);
    b.setTesto(bu::BU_GENERE, "B");
    testing::creaArchivio("buste", "/usr/pag/0002/buste");
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0002/buste", b.immagine()), 0);
    testing::creaArchivio("abuste", "/usr/pag/0002/abuste");
    ASSERT_EQ(
        labor::files::fnLAVAccessoAltriDatiBustaWithPathNameW32(b.dati(), altri.data(), 3, 2, 0),
        0);
    testing::creaArchivio("cbuste", "/usr/pag/0002/cbuste");
    pds::Record c(cb::tracciato);
    c.setTesto(cb::CB_TIPO, "C");
    c.setIntero(cb::CB_ANNO, 2024);
    c.setIntero(cb::CB_DIPENDENTE, 30);
    c.setIntero(cb::CB_MESE, 3);
    c.setTesto(cb::CB_GENERE, "B");
    for (std::size_t i = 0; i < codici.size(); ++i)
        pds::setIntero(c.dati(), cb::CB_CODICE, codici[i], static_cast<int>(i));
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0002/cbuste", c.immagine()), 0);
}

// An empty attendance-sheet record of employee `dipendente` for the day, its key set.
inline std::string giornoFoglio(int dipendente, int anno, int mese, int giorno) {
    namespace pr = pds::pres;
    std::string r(static_cast<std::size_t>(pr::tracciato.lunghezza), '\0');
    pds::setLettera(r, pr::PR_TIPO, 'A');
    pds::setIntero(r, pr::PR_ANNO, anno);
    pds::setIntero(r, pr::PR_MESE, mese);
    pds::setIntero(r, pr::PR_GIORNO, giorno);
    pds::setIntero(r, pr::PR_DIPENDENTE, dipendente);
    return r;
}

}  // namespace kal::payslip::prova
