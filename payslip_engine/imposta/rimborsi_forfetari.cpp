#include "payslip_engine/imposta/rimborsi_forfetari.hpp"

#include <string_view>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/familiari_carico.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/imposta/rate_sospese.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/familiari_carico.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipd.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/rimborsi_forfetari_2007.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cb = pds::cbuste;
namespace dip = pds::dip;
namespace fa = pds::familiari_carico;
using core::Dec;

constexpr int PROSEGUI = 1;
constexpr int ANNO_DATI = 2006;
constexpr int DIMENSIONE_FAMILIARI = 4096;

bool nome(const char* personalizzazione, std::string_view atteso) {
    return std::string_view(personalizzazione, strnlen(personalizzazione, 6)) == atteso;
}

bool bustaBase(const char* busta, int anno, int mese) {
    return pds::intero(busta, bu::BU_ANNO) == anno && pds::intero(busta, bu::BU_MESE) == mese &&
           pds::lettera(busta, bu::BU_GENERE) == 'B' && pds::intero(busta, bu::BU_NUMERO) == 0;
}

}  // namespace

int fnVisitaBustaRimborsiForfetari(char* busta, void* trovato) {
    int& esito = *static_cast<int*>(trovato);
    esito = 0;
    std::vector<char> causali(DIMENSIONE_RECORD, 0);
    if (labor::files::fnLAVLeggiRecordCausaleW32(busta, causali.data(), 1, 0) != 0) return PROSEGUI;
    std::vector<char> definizione(DIMENSIONE_RECORD, 0);
    for (int j = 0; j < cb::CB_CODICE.ripetizioni; ++j) {
        const int codice = pds::intero(causali.data(), cb::CB_CODICE, j);
        if (codice == 0) break;
        std::fill(definizione.begin(), definizione.end(), 0);
        if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, ' ', ARCHIVIO_CAUSA, definizione.data(),
                                                0) != 1)
            continue;
        for (const char* voce : {"RIMFOD", "RIMFOC", "RIMFOA"})
            if (pds::inizia(definizione.data(), ca::CA_CLASSE, voce)) {
                esito = 1;
                return PROSEGUI;
            }
    }
    return PROSEGUI;
}

int fnImportoRimborsoForfetario(CalcoloBustaContext* ctx, const char* personalizzazione,
                                char* importo) {
    Dec totale;
    const char* busta = ctx->recordBusta;
    const int modo = pds::lettera(busta, bu::BU_CONGUAGLIO_FISCALE) == 'C' ? 3 : 1;
    if (nome(personalizzazione, "RIMFOD")) {
        totale = labor::fnRimborsoForfetario2007();
    } else if (nome(personalizzazione, "RIMFOC") || nome(personalizzazione, "RIMFOA")) {
        std::vector<char> anagrafica(DIMENSIONE_RECORD, 0);
        std::vector<char> familiari(DIMENSIONE_FAMILIARI, 0);
        const int dipendente = pds::intero(ctx->anagraficaDipendente, dip::DIP_NUMERO);
        if (labor::files::fnLAVAccessoAnagraficaDipendentiW32(anagrafica.data(), ANNO_DATI,
                                                              dipendente, 1, 0) == 0 &&
            fnLeggiFamiliariACarico(anagrafica.data(), busta,
                                    pds::intero(anagrafica.data(), dip::DIP_NUMERO),
                                    pds::intero(anagrafica.data(), dip::DIP_ANNO_FAMILIARI),
                                    familiari.data(), modo) == 0) {
            const char* f = familiari.data();
            if (nome(personalizzazione, "RIMFOC")) {
                totale = labor::fnRimborsoForfetarioConiuge2007(f);
            } else {
                const int membri =
                    pds::intero(anagrafica.data(), dip::DIP_ANNO) >= 2015 ? fa::FAMILIARI : 13;
                totale = labor::fnRimborsoForfetarioFamiliari2007(anagrafica.data(), f, membri);
            }
        }
    }
    totale.salva(importo, 7);
    return 0;
}

void sbInserisciRigaRimborsoForfetario(CalcoloBustaContext* ctx, const char* personalizzazione) {
    char importo[7];
    fnImportoRimborsoForfetario(ctx, personalizzazione, importo);
    fnImpostaRigaRataBloccata(ctx, personalizzazione, importo, true);
}

void sbRimborsiForfetariArt44(CalcoloBustaContext* ctx, const char* busta) {
    // Only the two payslips that may pay the refunds read anything.
    const bool gennaio = bustaBase(busta, 2008, 1);
    if (!gennaio && !bustaBase(busta, 2007, 12)) return;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    std::vector<char> anagrafica(DIMENSIONE_RECORD, 0), altri(DIMENSIONE_RECORD, 0),
        scheda(DIMENSIONE_RECORD, 0), anagrafica2006(DIMENSIONE_RECORD, 0);
    if (labor::files::fnLAVAccessoAnagraficaDipendentiW32(anagrafica.data(), anno, dipendente, 1,
                                                          1) != 0 ||
        labor::files::fnLAVAccessoAltriDatiDipendentiW32(altri.data(), anno, dipendente, 1, 1) !=
            0 ||
        labor::files::fnLAVAccessoNumericaDipendentiW32(scheda.data(), ANNO_DATI, dipendente, 1,
                                                        0) != 0 ||
        labor::files::fnLAVAccessoAnagraficaDipendentiW32(anagrafica2006.data(), ANNO_DATI,
                                                          dipendente, 1, 0) != 0)
        return;
    if (gennaio) {
        // January 2008 pays only when a December 2007 base payslip exists without the refunds.
        int trovato = -1;
        labor::files::fnLAVFunzioneStandardLetturaBusteW32(
            2007, 12, dipendente, "B", 0, 12, 'B', 0, 0, fnVisitaBustaRimborsiForfetari, &trovato);
        if (trovato != 0) return;
    }
    if (pds::lettera(altri.data(), pds::dipd::DD_ESCLUSO_RIMBORSI_FORFETARI) == 'S') return;
    if (core::dataDaNumero(pds::data(anagrafica.data(), dip::DIP_DATA_ASSUNZIONE)).anno >= anno)
        return;
    const char* a2006 = anagrafica2006.data();
    const bool proprio = pds::lettera(a2006, dip::DIP_CATEGORIA_LAVORATORE) != 'N';
    const bool familiari = pds::lettera(a2006, dip::DIP_DETRAZIONI_FAMILIARI) == 'S';
    if (!proprio && !familiari) return;
    const Dec reddito = pds::dec(scheda.data(), dip::DIP_N_REDDITO_ANNO);
    if (reddito + pds::dec(a2006, dip::DIP_REDDITO_ABITAZIONE) +
            pds::dec(a2006, dip::DIP_ALTRO_REDDITO_1655) >
        labor::fnLimiteRedditoRimborsiForfetari2007())
        return;
    if (reddito.zero() || !pds::dec(scheda.data(), dip::DIP_N_IMPOSTA_NETTA).zero()) return;
    if (fnMessaggioBusta(0, 0, 0, 76, labor::DOMANDA_RIMBORSI_FORFETARI_2007) != 0) return;
    if (proprio) sbInserisciRigaRimborsoForfetario(ctx, "RIMFOD");
    if (familiari) {
        sbInserisciRigaRimborsoForfetario(ctx, "RIMFOC");
        sbInserisciRigaRimborsoForfetario(ctx, "RIMFOA");
    }
}

}  // namespace kal::payslip
