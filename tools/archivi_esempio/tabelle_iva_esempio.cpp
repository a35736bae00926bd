// The sample flat-rate table of the accounting base folder: the 2024 rows of the flat-rate scheme
// of law 190/2014, one per group of activities with its profitability coefficient (the income
// percentage), and a sponsorships row with the flat-rate VAT deduction of a tenth of the tax.

#include <fmt/format.h>

#include "archive_objects/tabelle_iva/tabella_forfettaria.hpp"
#include "platform/descriptors/uniarc01/tabella_forfettaria.hpp"
#include "tools/archivi_esempio/esempi_archivi.hpp"

namespace kal::archivi::esempio {

std::string scriviTabelleIva(const std::string& radiceDati) {
    for (const std::string& percorso : {fmt::format("{}/Cont/Base/Idx/TabForf", radiceDati),
                                        fmt::format("{}/Cont/Base/TabForf", radiceDati)}) {
        const std::string errore =
            costruisciArchivio(percorso, pds::uniarc01::tabella_forfettaria::tracciato);
        if (!errore.empty()) return errore;
    }
    cCntBusTABFORF f;
    if (f.OpenArchivio(3, 1, 0) < 0) return "TabForf non si apre";
    struct Riga {
        int32_t codice;
        const char* descrizione;
        int32_t tipologia;
        int percentualeRedditi, numeratoreIva, denominatoreIva;
    };
    constexpr int32_t ANNO = 2024;
    constexpr int32_t FORFETARIO = 256;
    constexpr int32_t SPONSORIZZAZIONI = 8;
    for (const Riga& r : {
             Riga{1, "Industrie alimentari e delle bevande", FORFETARIO, 40, 0, 0},
             Riga{2, "Commercio all'ingrosso e al dettaglio", FORFETARIO, 40, 0, 0},
             Riga{3, "Costruzioni e attivita' immobiliari", FORFETARIO, 86, 0, 0},
             Riga{4, "Intermediari del commercio", FORFETARIO, 62, 0, 0},
             Riga{5, "Servizi di alloggio e di ristorazione", FORFETARIO, 40, 0, 0},
             Riga{6, "Attivita' professionali, scientifiche, tecniche e sanitarie", FORFETARIO, 78,
                  0, 0},
             Riga{7, "Altre attivita' economiche", FORFETARIO, 67, 0, 0},
             Riga{8, "Sponsorizzazioni", SPONSORIZZAZIONI, 0, 1, 10},
         }) {
        f.SetDefault(true);
        f.SetKey0(ANNO, r.codice);
        f.ImpostaFldDescrizione(r.descrizione);
        f.ImpostaFldTipologiaOperazione(r.tipologia);
        f.ImpostaFldPercentualeForfetizzazioneRedditi(core::Dec::daIntero(r.percentualeRedditi));
        f.ImpostaFldNumeratoreIVA(r.numeratoreIva);
        f.ImpostaFldDenominatoreIVA(r.denominatoreIva);
        if (f.Save(2) != 0) return fmt::format("riga forfettaria {} non scritta", r.codice);
    }
    f.CloseArchivio();
    if (f.Error()->ErrorCount() != 0) return f.Error()->Voci()[0].membro;
    return {};
}

}  // namespace kal::archivi::esempio
