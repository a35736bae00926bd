#include "filing_engine/declarants/sport_spettacolo_o.hpp"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/classificazioni.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/progressivi.hpp"
#include "filing_engine/archives/ricerche_record.hpp"
#include "filing_engine/declarants/sport_spettacolo_tabella.hpp"
#include "filing_engine/employees/variazioni_periodi.hpp"
#include "filing_engine/posting/verifiche_lavoratore.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_s.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace ts = pds::tele_s;
namespace tc = pds::tabco;
using core::Dec;

constexpr int LUNGHEZZA_DEC = 7;
constexpr int LUNGHEZZA_TELE_S = 512;
constexpr int LAYOUT_TELE_S = 7;
constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int CODICE_TABELLA_CONTRATTI = 49;

constexpr int MASSIMO_CENTESIMI = 2600;

Dec dec(const char* campo) {
    return Dec::carica(campo, LUNGHEZZA_DEC);
}

// The contribution days of the payslip in hundredths; 0 when the contract table has no record.
int centesimiGiorni(const char* busta, const char* altriDati, bool partTime) {
    std::vector<char> contratto(LUNGHEZZA_RECORD, ' ');
    pds::setTesto(contratto.data(), tc::TC_TIPO, "1");
    std::memcpy(pds::posto(contratto.data(), tc::TC_CONTRATTO), pds::posto(busta, bu::BU_CONTRATTO),
                tc::TC_CONTRATTO.lunghezza);
    *pds::posto(contratto.data(), tc::TC_LIVELLO) = *pds::posto(busta, bu::BU_LIVELLO);
    if (labor::svc4::LeggiArchivioLire_Euro(0, 0, CODICE_TABELLA_CONTRATTI, "/usr/pag/base/tabco",
                                            contratto.data(), 1) != 1)
        return 0;
    const Dec divisore = pds::dec(contratto.data(), tc::TC_ORE_GIORNALIERE);
    if (divisore.zero()) return 0;
    const Dec giorni = Dec::dividi(partTime ? pds::dec(busta, bu::BU_GG_ORE_RETRIBUITE)
                                            : pds::dec(altriDati, pds::abuste::AB_ORE_MESE),
                                   divisore)
                           .arrotondato(2);
    return static_cast<int>(giorni.scalato() / (Dec::SCALA / 100));
}

}  // namespace

int fnScriviRecordTeleS_O(const char* tabella, const char* secondaTabella,
                          const char* /*chiaveLavoratore*/, const char* teleP,
                          const char* parametri, const char* /*azienda*/, const char* dipendente,
                          const char* busta, const char* altriDati, const char* voci,
                          int indiceEnte) {
    if (fnIsTipoRetribuzioneRN_P1_P8(pds::posto(dipendente, pds::dip::DIP_TIPO_RETRIBUZIONE)) == 0)
        return 0;
    const int azienda = aziendaParametri(parametri);

    std::vector<char> record(LUNGHEZZA_RECORD, 0);
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(record.data(), LUNGHEZZA_TELE_S,
                                                   LAYOUT_TELE_S) != 0)
        return 0;
    // The row lies under the worker's pay-data record, as the editor and the file read it.
    int progressivo = 0;
    if (fnCercaRecordTeleS(
            azienda, 'O', teleP, record.data(),
            core::caricaInt16(pds::posto(dipendente, pds::dip::DIP_TIPO_RETRIBUZIONE)), -1,
            &progressivo) != 1) {
        sbChiaveRigaTeleS(record.data(), 'O', teleP, 0);
        const std::string percorso = percorsoArchivioLav(azienda, "tele_s");
        const int prossimo = fnProssimoProgressivoTele(record.data(), percorso.c_str());
        pds::setIntero(record.data(), ts::TS_PROGRESSIVO_3, prossimo > 0 ? prossimo : 1);
    }
    char* r = record.data();
    std::memcpy(pds::posto(r, ts::TS_277), pds::posto(dipendente, pds::dip::DIP_TIPO_RETRIBUZIONE),
                ts::TS_277.lunghezza);

    const bool partTime = fnIsBustaPartTime(dipendente, busta) != 0;
    if ((pds::inizia(busta, bu::BU_GENERE, "B") && partTime) ||
        pds::inizia(dipendente, pds::dip::DIP_ORE_DICHIARATE, "S") ||
        pds::inizia(dipendente, pds::dip::DIP_1831, "S")) {
        const int centesimi =
            pds::intero(r, ts::TS_226) + centesimiGiorni(busta, altriDati, partTime);
        pds::setIntero(r, ts::TS_226, std::min(centesimi, MASSIMO_CENTESIMI));
    }

    // The period widens to the payslip's.
    int32_t inizio = pds::data(r, ts::TS_DATA_INIZIO), fine = pds::data(r, ts::TS_DATA_FINE);
    const int32_t inizioBusta = pds::data(busta, bu::BU_PERIODO_INIZIO);
    const int32_t fineBusta = pds::data(busta, bu::BU_PERIODO_FINE);
    if (inizioBusta != 0 && (inizio == 0 || inizioBusta < inizio)) inizio = inizioBusta;
    if (fineBusta > fine) fine = fineBusta;
    pds::setData(r, ts::TS_DATA_INIZIO, inizio);
    pds::setData(r, ts::TS_DATA_FINE, fine);
    if (inizio != 0 && fine != 0) pds::setIntero(r, ts::TS_GIORNI_PERIODO, fine - inizio + 1);

    Dec imponibile = pds::dec(r, ts::TS_IMPORTO);
    if (indiceEnte >= 0)
        imponibile += pds::dec(altriDati, pds::abuste::AB_IMPONIBILI_ENTI, indiceEnte);
    char ferie[LUNGHEZZA_DEC];
    Dec().salva(ferie, LUNGHEZZA_DEC);
    fnSommaCausaliFeriePermessi(voci, ferie);
    imponibile += dec(ferie);
    imponibile -= fnTotaleTabellaSpettacolo(tabella);
    imponibile -= fnTotaleTabellaSpettacolo(secondaTabella);
    if (!pds::inizia(busta, bu::BU_MOTIVO_CESSAZIONE, "4")) {
        char preavviso[LUNGHEZZA_DEC];
        Dec().salva(preavviso, LUNGHEZZA_DEC);
        labor::files::fnLAVLeggiImportoCausaleW32(voci, preavviso, "PREAV ", 0);
        imponibile -= dec(preavviso);
    }
    // A pay below zero is no pay to declare: the record is left as it was.
    if (imponibile.segno() < 0) return 0;
    pds::setDec(r, ts::TS_IMPORTO, imponibile);
    if (pds::intero(r, ts::TS_GIORNI_PERIODO) == 0 && pds::intero(r, ts::TS_226) == 0 &&
        inizio == 0 && fine == 0)
        return 0;
    const int esito = fnScriviRecordTeleS(azienda, r);
    if (esito == 0) MarcatoreSezioniSpettacolo = 'S';
    return esito;
}

}  // namespace kal::filing
