// The yearly limit raised for the productivity pay paid into a fund: 3,000.00, or 4,000.00 with
// the master's raised limit, when the year carries a productivity amount (the payslip in work's,
// else the earlier payslips' not yet on the numeric card).

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/fondi/limite_produttivita.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace dip = pds::dip;
using testing::dec;

// Checks fnLimiteProduttivita case by case against a base limit of 5,164.57, which must come back
// as it was or raised by 3,000.00 or 4,000.00. Each case builds its own archives and context,
// fills the payslip in work, stores a February payslip with its productivity amount, then calls
// the function once. The mode picks the amount field used for both payslips, so the two sources of
// the amount are tested in the same way.
TEST(LimiteProduttivita, AumentoSoloConImportoDiProduttivitaNellAnno) {
    struct Caso {
        const char* nome;
        // The raised limit counts only when the limit is applied at all: with 'N' and 'S' the base
        // stays 5,164.57 despite 500 in the payslip.
        char applica, aumentato;
        int modo;
        const char* corrente;   // productivity amount of the payslip in work
        const char* febbraio;   // of February's payslip
        char febbraioInScheda;  // February already on the numeric card
        const char* limite;
    } casi[] = {
        {"premio al fondo in busta", 'S', ' ', 1, "500", "0", ' ', "8164.57"},
        {"limite aumentato", 'S', 'S', 1, "500", "0", ' ', "9164.57"},
        {"premio di una busta precedente", 'S', ' ', 1, "0", "300", ' ', "8164.57"},
        {"busta precedente gia' in scheda", 'S', ' ', 1, "0", "300", 'S', "5164.57"},
        {"nessun premio nell'anno", 'S', 'S', 1, "0", "0", ' ', "5164.57"},
        {"limite non applicato", 'N', 'S', 1, "500", "0", ' ', "5164.57"},
        {"storno ASSPRE dei fondi di assistenza", 'S', ' ', 0, "120", "0", ' ', "8164.57"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ::kal::testing::RadiceTemporanea radice;
        // A new root for each case keeps out the previous case's February payslip, which has the
        // same key.
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        for (const char* a : {"buste", "abuste"})
            ::kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        prova::Contesto ctx;
        const pds::Campo& campo =
            c.modo == 0 ? ab::AB_NC_STORNO_ASSPRE : ab::AB_NC_PREMIO_FONDO_PRVPRE;
        // The record is emptied before its amount is set; in the opposite order the amount would
        // be lost.
        pds::recordVuoto(ab::tracciato, ctx->datiNuovoConguaglio);
        pds::setDec(ctx->datiNuovoConguaglio, campo, dec(c.corrente));
        pds::recordVuoto(dip::tracciato, ctx->anagraficaDipendente);
        pds::setLettera(ctx->anagraficaDipendente, dip::DIP_RECUPERI_L, c.applica);
        pds::setLettera(ctx->anagraficaDipendente, dip::DIP_LIMITE_PRODUTTIVITA_AUMENTATO,
                        c.aumentato);
        pds::Record febbraio(bu::tracciato);
        // February starts as a copy of the payslip in work, so it belongs to the same worker and
        // year; type, month and card flag must be set after the copy.
        std::memcpy(febbraio.dati(), ctx.busta(), static_cast<std::size_t>(febbraio.lunghezza()));
        pds::setLettera(febbraio.dati(), bu::BU_TIPO, 'B');
        pds::setIntero(febbraio.dati(), bu::BU_MESE, 2);
        pds::setLettera(febbraio.dati(), bu::BU_AGGIORNA_SCHEDA, c.febbraioInScheda);
        ASSERT_EQ(::kal::testing::aggiungiRecord("/usr/pag/0001/buste", febbraio.immagine()), 0);
        pds::Record nc(ab::tracciato);
        // The key is taken from February after its month has been changed. Taken earlier, it would
        // file the amount under the month in work.
        prova::copiaChiave(nc.dati(), febbraio.dati(), 'E');
        pds::setDec(nc.dati(), campo, dec(c.febbraio));
        ASSERT_EQ(labor::files::fnLAVAccessoDatiNuovoConguaglioW32(febbraio.dati(), nc.dati(),
                                                                   labor::files::MODO_SCRIVI, 0),
                  0);
        char base[7], limite[7];
        dec("5164.57").salva(base, 7);
        EXPECT_EQ(fnLimiteProduttivita(ctx.get(), ctx.busta(), c.modo, base, limite), 0);
        // The amount only decides whether the limit rises, not by how much: February's 300 gives
        // 5,164.57 + 3,000.00 = 8,164.57, the same as 500 in the payslip in work.
        EXPECT_EQ(core::Dec::carica(limite, 7).testo(2), c.limite);
    }
}

}  // namespace
}  // namespace kal::payslip
