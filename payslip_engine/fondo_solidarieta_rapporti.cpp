#include "payslip_engine/fondo_solidarieta_rapporti.hpp"

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/archivi_lavoro.hpp"
#include "payslip_engine/bus_confs.hpp"
#include "payslip_engine/contesto_busta.hpp"
#include "payslip_engine/fondo_solidarieta_busta.hpp"
#include "payslip_engine/fondo_solidarieta_mesi.hpp"
#include "payslip_engine/fondo_solidarieta_voce.hpp"
#include "payslip_engine/messaggi_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipf.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace fs = pds::fonsol;

void nonDisponibile(const char* nome) {
    const std::string testo = std::string("Calcolo dei contributi INPS interrotto: il passo ") +
                              nome +
                              " non e' ancora disponibile. La busta non e' stata calcolata e non "
                              "va registrata.";
    sbErroreBusta(99, testo.c_str());
}

// The company's fund record for the payslip's INPS position: true when found.
bool fondoAzienda(const char* ditta, const char* busta, int azienda, std::vector<char>& fondo) {
    fondo.assign(2048, '\0');
    return fnLeggiTabellaFondoSolidarieta(
               azienda, pds::intero(ditta, pds::ditte::DT_FONDO_SOLIDARIETA),
               pds::intero(busta, bu::BU_POSIZIONE_INPS), fondo.data()) > 0;
}

bool inElenco(std::string_view codice, std::initializer_list<std::string_view> elenco) {
    for (const std::string_view c : elenco)
        if (codice == c) return true;
    return false;
}

// Whether the payslip's month is the fund's settlement period. The funds declared under the
// L029 family settle in their period, but one settled in September 2022 moves to October when
// September has no detail records yet (and September gives way when October has them); those of
// the M045 family likewise move from December 2023 to January or February 2024. Other funds
// settle in every month.
bool periodoDiRegolarizzazione(CalcoloBustaContext* ctx, const char* fondo) {
    const std::string_view dichiarazione = pds::testo(fondo, fs::FS_CODICE_DM10);
    const bool l029 = inElenco(dichiarazione, {"L029", "L030", "M029", "M030", "M031", "M033",
                                               "M034", "M036", "M037"});
    const bool m045 = inElenco(dichiarazione, {"M045", "M046", "M051"});
    if (!l029 && !m045) return true;
    const char* busta = ctx->recordBusta;
    const int periodo = pds::intero(fondo, fs::FS_ANNO_REGOLARIZZAZIONE) * 100 +
                        pds::intero(fondo, fs::FS_MESE_REGOLARIZZAZIONE);
    const int mese = pds::intero(busta, bu::BU_ANNO) * 100 + pds::intero(busta, bu::BU_MESE);
    const auto presenti = [&](int annoMese) {
        return fnDettagliFondoPresentiMese(ctx->recordDitta, ctx->anagraficaDipendente, busta,
                                           annoMese % 100, annoMese / 100) == 1;
    };
    if (l029) {
        if (periodo == mese) return periodo != 202209 || !presenti(202210);
        return periodo == 202209 && mese == 202210 && !presenti(202209);
    }
    if (periodo == mese) return periodo != 202312 || (!presenti(202401) && !presenti(202402));
    if (periodo != 202312) return false;
    if (mese == 202401) return !presenti(202312) && !presenti(202402);
    if (mese == 202402) return !presenti(202312) && !presenti(202401);
    return false;
}

}  // namespace

int sbImponibileFondoSolidarietaRapporti(CalcoloBustaContext* ctx) {
    const int azienda = std::atoi(ctx->codiceDittaTesto);
    const char* busta = ctx->recordBusta;
    // 1. The payslip's detail of the months is rebuilt on every calculation.
    char percorso[LUNGHEZZA_PERCORSO];
    if (azienda > 0 && fnPathArchivioBusConfs(azienda, percorso) > 0) {
        fnCancellaRecordBusConfsBusta(percorso, busta, 'A');
        fnCancellaRecordBusConfsBusta(percorso, busta, 'B');
    }
    // 2. No fund, or an employee left out of it: nothing to settle.
    std::vector<char> fondo;
    if (!fondoAzienda(ctx->recordDitta, busta, azienda, fondo) ||
        pds::lettera(ctx->datiSupplementariDipendente, pds::dipa::DA_SENZA_FONDO) == 'S')
        return 0;
    // 3-4. Only the payslip of the fund's settlement period that carries the computation
    // goes on.
    if (!periodoDiRegolarizzazione(ctx, fondo.data()) || fnBustaPortaFondoSolidarieta(ctx) != 1)
        return 0;
    // 5-6. The funds that concern only the employees their supplementary data mark.
    const std::string_view dichiarazione = pds::testo(fondo.data(), fs::FS_CODICE_DM10);
    const bool fis = pds::testo(fondo.data(), fs::FS_TIPO_FONDO) == "11";
    if (dichiarazione == "M036" && !fis &&
        fnFlagSupplementareC2046(ctx->anagraficaDipendente, nullptr) != 1)
        return 0;
    if (inElenco(dichiarazione, {"M045", "M046", "M051"})) {
        if (!fis) return 0;
        std::vector<char> datiF(4096, '\0');
        if (labor::files::fnLAVAccessoDatiSupplementariDipFDipendentiW32(
                datiF.data(), pds::intero(ctx->anagraficaDipendente, pds::dip::DIP_ANNO),
                pds::intero(ctx->anagraficaDipendente, pds::dip::DIP_NUMERO), 5, 1) != 0 ||
            pds::lettera(datiF.data(), pds::dipf::DF_FONDO_M045) != 'S')
            return 0;
    }
    nonDisponibile("sbScorriBusteFondoSolidarieta");
    return 1;
}

int fnIsMeseRegolarizzazioneFondo(const char* ditta, const char* busta, int azienda) {
    std::vector<char> fondo;
    if (!fondoAzienda(ditta, busta, azienda, fondo)) return 0;
    const int codice = pds::intero(fondo.data(), fs::FS_CODICE);
    if (codice != 10018 && codice != 10019) return 0;
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int anno = pds::intero(busta, bu::BU_ANNO);
    return pds::intero(fondo.data(), fs::FS_ANNO_VOCE) == anno &&
                   pds::intero(fondo.data(), fs::FS_MESE_VOCE) == mese &&
                   pds::intero(fondo.data(), fs::FS_ANNO_REGOLARIZZAZIONE) == anno &&
                   pds::intero(fondo.data(), fs::FS_MESE_REGOLARIZZAZIONE) == mese
               ? 1
               : 0;
}

int sbRigheFondoSolidarieta(CalcoloBustaContext* ctx) {
    if (fnIsMeseRegolarizzazioneFondo(ctx->recordDitta, ctx->recordBusta,
                                      std::atoi(ctx->codiceDittaTesto)) == 0)
        return 0;
    sbCancellaDettaglioCausale10452(std::atoi(ctx->codiceDittaTesto), nullptr, ctx->recordBusta);
    sbRiportaDettaglioCausale10452(ctx, ctx->recordDitta, ctx->recordBusta,
                                   ctx->datiNuovoConguaglio);
    return 0;
}

}  // namespace kal::payslip
