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
#include "filing_engine/employees/verifiche_lavoratore.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using core::Dec;

constexpr int LUNGHEZZA_DEC = 7;
constexpr int LUNGHEZZA_TELE_S = 512;
constexpr int LAYOUT_TELE_S = 7;
constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int CODICE_TABELLA_CONTRATTI = 49;

// tele_s 'O'.
constexpr int SO_GIORNI = 224;
constexpr int SO_CENTESIMI_GIORNI = 226;
constexpr int SO_INIZIO = 228;
constexpr int SO_FINE = 232;
constexpr int SO_IMPONIBILE = 236;
constexpr int SO_TIPO_RETRIBUZIONE = 277;
constexpr int MASSIMO_CENTESIMI = 2600;
// Employee record, payslip, other data, contract table.
constexpr int DIP_GIORNI_CONTRIBUTIVI = 530;
constexpr int DIP_TIPO_RETRIBUZIONE = 1395;
constexpr int DIP_GIORNI_CONTRIBUTIVI_2 = 1831;
constexpr int BU_GIORNI = 48;
constexpr int BU_CONTRATTO = 164;
constexpr int BU_TIPO_CESSAZIONE = 1757;
constexpr int BU_INIZIO_PERIODO = 1969;
constexpr int BU_FINE_PERIODO = 1973;
constexpr int BU_LIVELLO = 2032;
constexpr int AD_IMPORTO_ENTE = 66;
constexpr int AD_ORE_MESE = 1819;
constexpr int TC_DIVISORE = 72;

Dec dec(const char* campo) {
    return Dec::carica(campo, LUNGHEZZA_DEC);
}

// The contribution days of the payslip in hundredths; 0 when the contract table has no record.
int centesimiGiorni(const char* busta, const char* altriDati, bool partTime) {
    std::vector<char> contratto(LUNGHEZZA_RECORD, ' ');
    contratto[0] = '1';
    std::memcpy(contratto.data() + 1, busta + BU_CONTRATTO, 2);
    contratto[3] = busta[BU_LIVELLO];
    if (labor::svc4::LeggiArchivioLire_Euro(0, 0, CODICE_TABELLA_CONTRATTI, "/usr/pag/base/tabco",
                                            contratto.data(), 1) != 1)
        return 0;
    const Dec divisore = dec(contratto.data() + TC_DIVISORE);
    if (divisore.zero()) return 0;
    const Dec giorni =
        Dec::dividi(dec(partTime ? busta + BU_GIORNI : altriDati + AD_ORE_MESE), divisore)
            .arrotondato(2);
    return static_cast<int>(giorni.scalato() / (Dec::SCALA / 100));
}

}  // namespace

int fnScriviRecordTeleS_O(const char* tabella, const char* secondaTabella,
                          const char* chiaveLavoratore, const char* /*teleP*/,
                          const char* parametri, const char* /*azienda*/, const char* dipendente,
                          const char* busta, const char* altriDati, const char* voci,
                          int indiceEnte) {
    if (fnIsTipoRetribuzioneRN_P1_P8(dipendente + DIP_TIPO_RETRIBUZIONE) == 0) return 0;
    const int azienda = aziendaParametri(parametri);

    std::vector<char> record(LUNGHEZZA_RECORD, 0);
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(record.data(), LUNGHEZZA_TELE_S,
                                                   LAYOUT_TELE_S) != 0)
        return 0;
    int progressivo = 0;
    if (fnCercaRecordTeleS(azienda, 'O', chiaveLavoratore, record.data(),
                           core::caricaInt16(dipendente + DIP_TIPO_RETRIBUZIONE), -1,
                           &progressivo) != 1) {
        record[0] = 'O';
        record[1] = chiaveLavoratore[1];
        std::memcpy(record.data() + 2, chiaveLavoratore + 2, 34);
        const std::string percorso = percorsoArchivioLav(azienda, "tele_s");
        const int prossimo = fnProssimoProgressivoTele(record.data(), percorso.c_str());
        core::salvaInt16(record.data() + 36, static_cast<int16_t>(prossimo > 0 ? prossimo : 1));
    }
    char* r = record.data();
    std::memcpy(r + SO_TIPO_RETRIBUZIONE, dipendente + DIP_TIPO_RETRIBUZIONE, 2);

    const bool partTime = fnIsBustaPartTime(dipendente, busta) != 0;
    if ((busta[7] == 'B' && partTime) || dipendente[DIP_GIORNI_CONTRIBUTIVI] == 'S' ||
        dipendente[DIP_GIORNI_CONTRIBUTIVI_2] == 'S') {
        const int centesimi = core::caricaInt16(r + SO_CENTESIMI_GIORNI) +
                              centesimiGiorni(busta, altriDati, partTime);
        core::salvaInt16(r + SO_CENTESIMI_GIORNI,
                         static_cast<int16_t>(std::min(centesimi, MASSIMO_CENTESIMI)));
    }

    // The period widens to the payslip's.
    int32_t inizio = core::caricaInt32(r + SO_INIZIO), fine = core::caricaInt32(r + SO_FINE);
    const int32_t inizioBusta = core::caricaInt32(busta + BU_INIZIO_PERIODO);
    const int32_t fineBusta = core::caricaInt32(busta + BU_FINE_PERIODO);
    if (inizioBusta != 0 && (inizio == 0 || inizioBusta < inizio)) inizio = inizioBusta;
    if (fineBusta > fine) fine = fineBusta;
    core::salvaInt32(r + SO_INIZIO, inizio);
    core::salvaInt32(r + SO_FINE, fine);
    if (inizio != 0 && fine != 0)
        core::salvaInt16(r + SO_GIORNI, static_cast<int16_t>(fine - inizio + 1));

    Dec imponibile = dec(r + SO_IMPONIBILE);
    if (indiceEnte >= 0)
        imponibile += dec(altriDati + AD_IMPORTO_ENTE + LUNGHEZZA_DEC * indiceEnte);
    char ferie[LUNGHEZZA_DEC];
    Dec().salva(ferie, LUNGHEZZA_DEC);
    fnSommaCausaliFeriePermessi(voci, ferie);
    imponibile += dec(ferie);
    imponibile -= fnTotaleTabellaSpettacolo(tabella);
    imponibile -= fnTotaleTabellaSpettacolo(secondaTabella);
    if (busta[BU_TIPO_CESSAZIONE] != '4') {
        char preavviso[LUNGHEZZA_DEC];
        Dec().salva(preavviso, LUNGHEZZA_DEC);
        labor::files::fnLAVLeggiImportoCausaleW32(voci, preavviso, "PREAV ", 0);
        imponibile -= dec(preavviso);
    }
    // A pay below zero is no pay to declare: the record is left as it was.
    if (imponibile.segno() < 0) return 0;
    imponibile.salva(r + SO_IMPONIBILE, LUNGHEZZA_DEC);
    if (core::caricaInt16(r + SO_GIORNI) == 0 && core::caricaInt16(r + SO_CENTESIMI_GIORNI) == 0 &&
        inizio == 0 && fine == 0)
        return 0;
    const int esito = fnScriviRecordTeleS(azienda, r);
    if (esito == 0) MarcatoreSezioniSpettacolo = 'S';
    return esito;
}

}  // namespace kal::filing
