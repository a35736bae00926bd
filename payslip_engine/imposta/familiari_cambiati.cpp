#include "payslip_engine/imposta/familiari_cambiati.hpp"

#include <vector>

#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/familiari_busta.hpp"
#include "payslip_engine/contesto/familiari_carico.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/familiari_carico.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace di = pds::dip;
namespace fa = pds::familiari_carico;

// Generic walk result: the visitor goes on to the next payslip.
constexpr int CONTINUA = 1;

// The dependants the last base payslip before the current one recorded.
struct FamiliariPrecedenti {
    int figli = 0;
    int altri = 0;
};

int fnNumeroFamiliariBusta(char* busta, void* dati) {
    auto* precedenti = static_cast<FamiliariPrecedenti*>(dati);
    precedenti->figli = pds::intero(busta, bu::BU_NUMERO_FIGLI);
    precedenti->altri = pds::intero(busta, bu::BU_NUMERO_ALTRI_FAMILIARI);
    return CONTINUA;
}

constexpr const char* TESTO_FAMILIARI_CAMBIATI =
    "Rispetto al mese precedente \xe8 cambiato il numero dei familiari a carico.\n"
    "E' consigliabile eseguire il Ricalcolo delle detrazioni per il relativo adeguamento delle "
    "detrazioni mensili.";

}  // namespace

int fnFigliCessatiMesePrecedente(CalcoloBustaContext* ctx) {
    char* busta = ctx->recordBusta;
    char* anagrafica = ctx->anagraficaDipendente;
    const int mese = pds::intero(busta, bu::BU_MESE);
    if (mese < 1 || mese > 12) return 0;
    std::vector<char> buffer(static_cast<std::size_t>(fa::tracciato.lunghezza));
    const int tipoCalcolo = pds::lettera(busta, bu::BU_CONGUAGLIO_FISCALE) == 'C' ? 3 : 1;
    if (fnLeggiFamiliariACarico(anagrafica, busta, pds::intero(anagrafica, di::DIP_NUMERO),
                                pds::intero(anagrafica, di::DIP_ANNO_FAMILIARI), buffer.data(),
                                tipoCalcolo) != 0)
        return 0;
    const char* f = buffer.data();
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int membri = pds::intero(anagrafica, di::DIP_ANNO) < 2015
                           ? di::DIP_PARENTELA_FAMILIARI.ripetizioni
                           : fa::FAMILIARI;
    for (int i = 0; i < membri; ++i) {
        if (fnParentelaFamiliare(anagrafica, f, i) != 'F' ||
            pds::lettera(f, fa::FA_FLAG_DATA_FINE, i) != 'S' ||
            pds::lettera(f, fa::FA_MESI_FAMILIARE, i * 12 + mese - 1) == ' ')
            continue;
        const int32_t fine = pds::data(f, fa::FA_DATA_FINE, i);
        if (fine == 0) continue;
        const core::DataCivile d = core::dataDaNumero(fine);
        if (d.anno == anno && d.mese == mese - 1) return 1;
    }
    return 0;
}

int fnVerificaFamiliariACarico(CalcoloBustaContext* ctx, int avvisa) {
    char* busta = ctx->recordBusta;
    if (pds::lettera(busta, bu::BU_GENERE) != 'B' || fnIsBustaSecondaria(busta) != 0 ||
        pds::lettera(busta, bu::BU_CONGUAGLIO_FISCALE) == 'C')
        return 1;
    if (fnFigliCessatiMesePrecedente(ctx) == 0) {
        FamiliariPrecedenti precedenti;
        labor::files::fnLAVFunzioneStandardLetturaBusteW32(
            pds::intero(busta, bu::BU_ANNO), 1, pds::intero(busta, bu::BU_DIPENDENTE), "B", -1,
            pds::intero(busta, bu::BU_MESE), pds::lettera(busta, bu::BU_GENERE),
            pds::intero(busta, bu::BU_NUMERO), 0, fnNumeroFamiliariBusta, &precedenti);
        int figli = 0, altri = 0;
        fnContaFamiliariACarico(busta, ctx->anagraficaDipendente, nullptr, &figli, &altri, 0);
        if ((precedenti.figli < 1 || precedenti.figli == figli) &&
            (precedenti.altri < 1 || precedenti.altri == altri))
            return 1;
    }
    if (avvisa != 0) fnMessaggioBusta(0, 0, 0, 12, TESTO_FAMILIARI_CAMBIATI);
    return 0;
}

}  // namespace kal::payslip
