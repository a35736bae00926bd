#include "filing_engine/employees/riporto_mese_precedente.hpp"

#include <array>
#include <cstring>
#include <span>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/classificazioni.hpp"
#include "filing_engine/archives/settimane_tele_r.hpp"
#include "filing_engine/calendar/calendario_giornaliero.hpp"
#include "filing_engine/calendar/copie_mese_precedente.hpp"
#include "filing_engine/posting/ricerche_buste.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/lav/tele_r.hpp"

namespace kal::filing {

namespace {

namespace mt = pds::mtele;
namespace tr = pds::tele_r;

constexpr int LUNGHEZZA_RECORD = 2048;

// A field of the earlier month's mtele record copied into the pay data (both of one length).
struct CampoCopiato {
    const pds::Campo* destinazione;
    const pds::Campo* origine;
};

constexpr bool stesseLunghezze(std::span<const CampoCopiato> campi) {
    for (const CampoCopiato& c : campi)
        if (c.destinazione->lunghezza != c.origine->lunghezza) return false;
    return true;
}

// Copied always.
constexpr CampoCopiato CAMPI_MTELE[] = {
    {&tr::TR_1455, &mt::MT_374},
    {&tr::TR_1468, &mt::MT_209},
    {&tr::TRMP_ORACON, &mt::MT_ORE_CONTRATTO},
    {&tr::TR_ORE_CONOR, &mt::MT_ORE_CONOR},
    {&tr::TR_IMPORTO_CONOR, &mt::MT_IMPORTO_CONOR},
    {&tr::TR_1417, &mt::MT_365},
    {&tr::TR_CODICE_ORARIO, &mt::MT_CODICE_ORARIO},
    {&tr::TR_ORE_SETTIMANALI, &mt::MT_ORE_SETTIMANALI},
    {&tr::TR_GIORNO_ASSUNZIONE, &mt::MT_GIORNO_ASSUNZIONE},
    {&tr::TR_CODICE_ASSUNZIONE, &mt::MT_CODICE_ASSUNZIONE},
    {&tr::TR_POSIZIONE_DATORE_PRECEDENTE, &mt::MT_POSIZIONE_PRECEDENTE},
    {&tr::TR_GIORNO_CESSAZIONE, &mt::MT_GIORNO_CESSAZIONE},
    {&tr::TR_CODICE_CESSAZIONE, &mt::MT_CODICE_CESSAZIONE},
    {&tr::TR_TABELLA_ANF_PRECEDENTE, &mt::MT_TABELLA_ANF},
    {&tr::TR_NUMERO_FAMILIARI_PRECEDENTE, &mt::MT_NUMERO_FAMILIARI},
    {&tr::TR_FASCIA_ANF_PRECEDENTE, &mt::MT_FASCIA_ANF},
    {&tr::TRMP_NUMMENS, &mt::MTDNUMMENS}};
// The February amount, copied only for a February period.
constexpr CampoCopiato CAMPO_FEBBRAIO{&tr::TR_IMPORTO_FEBBRAIO, &mt::MT_IMPORTO_CARTA_FEBBRAIO};
// Copied unless the company flag is 'S' (the first: also when the current record is part-time
// 'F').
constexpr CampoCopiato CAMPO_PART_TIME{&tr::TRMP_PERCPT, &mt::MTDPERCPT};
constexpr CampoCopiato CAMPO_367{&tr::TR_1315, &mt::MT_367};
// The worker codes of the mtele record (worker kind, part-time and fixed-term marks, contribution
// type), copied unless the company flag is 'S'.
constexpr CampoCopiato CAMPI_CODICI[] = {{&tr::TR_TIPO_LAVORATORE_RP, &mt::MT_TIPO_LAVORATORE},
                                         {&tr::TR_PART_TIME_RP, &mt::MT_PART_TIME},
                                         {&tr::TR_TEMPO_DETERMINATO_RP, &mt::MT_TEMPO_DETERMINATO}};
constexpr CampoCopiato CAMPO_CONTRIBUZIONE{&tr::TR_TIPO_CONTRIBUZIONE_RP,
                                           &mt::MT_TIPO_CONTRIBUZIONE};
static_assert(stesseLunghezze(CAMPI_MTELE) && stesseLunghezze(CAMPI_CODICI) &&
              stesseLunghezze(std::array{CAMPO_FEBBRAIO, CAMPO_PART_TIME, CAMPO_367,
                                         CAMPO_CONTRIBUZIONE}));

void copia(char* teleR, const char* mtele, const CampoCopiato& c) {
    std::memcpy(pds::posto(teleR, *c.destinazione), pds::posto(mtele, *c.origine),
                c.destinazione->lunghezza);
}

// The record after its key (the key ends with the given field).
void copiaDopoChiave(char* verso, const char* da, const pds::Campo& ultimoDellaChiave) {
    const int inizio = ultimoDellaChiave.fine();
    std::memcpy(verso + inizio, da + inizio, static_cast<std::size_t>(LUNGHEZZA_RECORD - inizio));
}

// Section flags taken from the earlier month's pay data: position in the 190 section flags,
// occurrence of the pay data's section flags (section 40 + n).
constexpr struct {
    int indicatore;
    int sezione;
} INDICATORI[] = {{23, 4},  {24, 12}, {25, 13}, {26, 14}, {27, 15}, {28, 16},
                  {29, 17}, {30, 18}, {31, 19}, {37, 36}, {55, 54}};
// Positions in the 190 section flags: the carry-over and the summary.
constexpr int INDICATORE_RIPORTO = 22;
constexpr int INDICATORE_RIEPILOGO = 40;

void datiMtele(int azienda, const char* mtele, const char* origine, char* teleR, int anno,
               int mese) {
    const bool flagAzienda = fnFlagDatePeriodoAzienda(azienda, nullptr) == 'S';
    if (!flagAzienda) {
        // The reference month's INPS position, filled only when it differs from the current one.
        pds::setTesto(teleR, tr::TR_POSIZIONE_RP, "");
        if (pds::testo(origine, mt::MT_POSIZIONE) != pds::testo(mtele, mt::MT_POSIZIONE))
            std::memcpy(pds::posto(teleR, tr::TR_POSIZIONE_RP),
                        pds::posto(origine, mt::MT_POSIZIONE), tr::TR_POSIZIONE_RP.lunghezza);
        for (const CampoCopiato& c : CAMPI_CODICI)
            copia(teleR, origine, c);
        copia(teleR, origine, CAMPO_CONTRIBUZIONE);
        if (anno >= 2015 && pds::inizia(teleR, tr::TR_TIPO_CONTRIBUZIONE_RP, "L1"))
            pds::setTesto(teleR, tr::TR_TIPO_CONTRIBUZIONE_RP, "");
    }
    for (const CampoCopiato& c : CAMPI_MTELE)
        copia(teleR, origine, c);
    if (mese == 2) copia(teleR, origine, CAMPO_FEBBRAIO);
    if (!(flagAzienda && pds::inizia(mtele, mt::MT_PART_TIME, "F")))
        copia(teleR, origine, CAMPO_PART_TIME);
    if (!flagAzienda) copia(teleR, origine, CAMPO_367);
}

}  // namespace

int fnRiportoDatiMesePrecedente(int azienda, const char* mtele, char* teleR, char* teleP,
                                char* indicatori) {
    if (mtele == nullptr || teleR == nullptr || teleP == nullptr) return 0;
    const int anno = pds::intero(teleR, tr::TR_ANNO_RIFERIMENTO);
    const int mese = pds::intero(teleR, tr::TR_MESE_RIFERIMENTO);
    if (anno == 0 || mese == 0) return 0;
    std::vector<char> origine(LUNGHEZZA_RECORD, 0);
    if (fnCercaRecordMteleDC(azienda, anno, mese, nullptr, pds::posto(teleR, tr::TR_LAVORATORE), 1,
                             origine.data()) != 1)
        return 0;
    int esito = 1;

    std::vector<char> r(LUNGHEZZA_RECORD, 0);
    if (fnEsisteRecordTeleR_R(azienda, origine.data(), r.data()) == 1) {
        copiaDopoChiave(teleR, r.data(), tr::TR_PROGRESSIVO_3);
        if (fnIsTipoLavoratoreSportSpettacolo(mtele) == 1) sbAzzeraSettimaneRecord(teleR);
        datiMtele(azienda, mtele, origine.data(), teleR, anno, mese);
        pds::setIntero(teleR, tr::TR_ANNO_RIFERIMENTO, anno);
        pds::setIntero(teleR, tr::TR_MESE_RIFERIMENTO, mese);
        // The theoretical pay is cleared in the carry-over of a period before October 2011.
        if (anno * 12 + mese < 2011 * 12 + 10)
            pds::setDec(teleR, tr::TR_RETRIBUZIONE_TEORICA, core::Dec{});
        fnCopiaCalendarioMesePrecedente(azienda, pds::intero(mtele, mt::MT_MESE),
                                        pds::intero(mtele, mt::MT_ANNO), origine.data(), teleR, 1,
                                        nullptr);
        if (indicatori != nullptr) {
            indicatori[INDICATORE_RIPORTO] = 'S';
            bool qualcuno = false;
            for (const auto& i : INDICATORI) {
                indicatori[i.indicatore] =
                    pds::testo(r.data(), tr::TR_INDICATORI_SEZIONE, i.sezione)[0];
                qualcuno = qualcuno || indicatori[i.indicatore] == 'S';
            }
            if (qualcuno) indicatori[INDICATORE_RIEPILOGO] = 'S';
        }
    }

    std::vector<char> p(LUNGHEZZA_RECORD, 0);
    if (fnEsisteRecordTeleP(azienda, origine.data(), p.data()) != 1) return esito;
    copiaDopoChiave(teleP, p.data(), pds::tele_p::TP_PROGRESSIVO_2);
    const int progressivoR = pds::intero(teleR, tr::TR_PROGRESSIVO_2);
    // A failed copy has been shown; the archive would fail the next kinds alike.
    for (char lettera : {'B', 'C', 'D', 'E'})
        if (fnCopiaTeleSMesePrecedente(azienda, mtele, lettera, mese, anno, progressivoR) != 0)
            return 0;
    return esito;
}

}  // namespace kal::filing
