#include "filing_engine/reconciliation/totali_quadratura.hpp"

#include <cstdint>
#include <string>
#include <vector>

#include "filing_engine/allowances/esposizione_anf.hpp"
#include "filing_engine/posting/totali_sezione.hpp"
#include "filing_engine/reconciliation/totali_info_aggiuntive.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_cig.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/descriptors/lav/tele_s.hpp"

namespace kal::filing {

namespace {

using core::Dec;

namespace tr = pds::tele_r;
namespace tp = pds::tele_p;
namespace da = pds::tele_da;
namespace cg = pds::tele_cig;
namespace rv = pds::tele_rv;
namespace ts = pds::tele_s;

// The worker's amounts of the pay record and of the section record added to the totals.
constexpr const pds::Campo* TR_ASSEGNI_FAMILIARI = &tr::TR_IMPORTO_131;
constexpr const pds::Campo* teleRDare[] = {
    &tr::TR_CONTRIBUTO,  &tr::TR_IMPORTO_144, &tr::TR_IMPORTO_103, &tr::TR_IMPORTO_104,
    &tr::TR_IMPORTO_106, &tr::TR_IMPORTO_130, &tr::TR_IMPORTO_142};
constexpr const pds::Campo* teleRAvere[] = {
    &tr::TR_IMPORTO_105, &tr::TR_IMPORTO_MALATTIA, &tr::TR_IMPORTO_136, &tr::TR_IMPORTO_110,
    &tr::TR_IMPORTO_135, &tr::TR_IMPORTO_111,      &tr::TR_IMPORTO_112, TR_ASSEGNI_FAMILIARI,
    &tr::TR_IMPORTO_132, &tr::TR_IMPORTO_133,      &tr::TR_IMPORTO_122, &tr::TR_IMPORTO_137,
    &tr::TR_IMPORTO_138};
// A field and its occurrence.
struct Importo {
    const pds::Campo* campo;
    int ripetizione = 0;
};
constexpr Importo telePDare[] = {{&tp::TP_CONTRIBUTO},      {&tp::TP_CONTRIBUTO_2},
                                 {&tp::TP_IMPORTO_146},     {&tp::TP_CONTRIBUTO_3},
                                 {&tp::TP_IMPORTO_148},     {&tp::TP_CONTRIBUTO_4},
                                 {&tp::TP_IMPORTO_102},     {&tp::TP_COMPENSAZIONE_1},
                                 {&tp::TP_COMPENSAZIONE_2}, {&tp::TP_IMPORTI_125, 0},
                                 {&tp::TP_IMPORTI_125, 1},  {&tp::TP_IMPORTI_125, 2},
                                 {&tp::TP_IMPORTI_125, 3},  {&tp::TP_IMPORTO_143, 0},
                                 {&tp::TP_IMPORTO_143, 1},  {&tp::TP_IMPORTO_143, 2},
                                 {&tp::TP_IMPORTO_143, 3},  {&tp::TP_IMPORTO_143, 4},
                                 {&tp::TP_IMPORTO_143, 5},  {&tp::TP_968}};

// One list of record types of an archive summed into one total.
struct Elenco {
    const char* archivio;
    std::vector<std::pair<const char*, const pds::Campo*>> voci;  // type (2 letters) and amount
    bool avere;
    int modoVoci;
};

void aggiungi(char* totale, const char* campo) {
    (Dec::carica(totale, 7) + Dec::carica(campo, 7)).salva(totale, 7);
}

int somma(const Elenco& e, int azienda, char lettera, int anno, int mese, const char* posizione,
          const char* lavoratore, int progressivo, int secondo, char* dare, char* avere,
          int solaLettura) {
    std::string tipi;
    std::vector<int32_t> offset;
    for (const auto& [tipo, importo] : e.voci) {
        tipi += std::string(tipo, 2) + ' ';
        offset.push_back(importo->offset);
    }
    return fnTotaleVociArchivioSezione(e.archivio, static_cast<int>(e.voci.size()), tipi.c_str(),
                                       offset.data(), azienda, lettera, anno, mese, posizione,
                                       lavoratore, progressivo, secondo, e.avere ? avere : dare,
                                       e.modoVoci, solaLettura);
}

bool nuovaEsposizione(int anno, int mese) {
    return fnNuovaEsposizioneANF_DaLuglio2020(anno, mese, nullptr) == 1;
}

}  // namespace

int fnCalcolaTotaliQuadratura(int azienda, int anno, int mese, const char* posizione,
                              const char* lavoratore, int progressivo, int secondo,
                              const char* recordTeleR, const char* recordTeleP, int vociAzienda,
                              int vociLavoratore, char* dare, char* avere, int solaLettura) {
    const bool dal2020 = (vociAzienda != 0 || vociLavoratore != 0) && nuovaEsposizione(anno, mese);
    if (recordTeleR != nullptr) {
        for (const pds::Campo* c : teleRDare)
            aggiungi(dare, pds::posto(recordTeleR, *c));
        // The family allowances are declared elsewhere from July 2020.
        const bool assegni = !nuovaEsposizione(pds::intero(recordTeleR, tr::TR_ANNO),
                                               pds::intero(recordTeleR, tr::TR_MESE));
        for (const pds::Campo* c : teleRAvere)
            if (c != TR_ASSEGNI_FAMILIARI || assegni) aggiungi(avere, pds::posto(recordTeleR, *c));
    }
    if (recordTeleP != nullptr)
        for (const Importo& i : telePDare)
            aggiungi(dare, pds::posto(recordTeleP, *i.campo, i.ripetizione));
    if (vociAzienda != 0) {
        const Elenco elenchiAzienda[] = {
            {"tele_da",
             {{"AD", &da::DA_IMPORTO_AD},
              {"BV", &da::DA_IMPORTO_BV},
              {"QV", &da::DA_IMPORTO_QV},
              {"VT", &da::DA_IMPORTO_VT},
              {"CA", &da::DA_IMPORTO_CA}},
             false,
             0},
            {"tele_cig", {{"AD", &cg::CIG_IMPORTO_AD}}, false, 1},
            {"tele_da",
             {{"AC", &da::DA_IMPORTO_AC},
              {"BR", &da::DA_IMPORTO_BR},
              {"RS", &da::DA_IMPORTO_RS},
              {"RT", &da::DA_IMPORTO_RT},
              {"CA", &da::DA_IMPORTO_CA_CREDITO},
              {"CC", &da::TDACIGIMP}},
             true,
             1},
            {"tele_cig", {{"AC", &cg::CIG_IMPORTO_AC}}, true, 1},
        };
        for (const Elenco& e : elenchiAzienda)
            somma(e, azienda, ' ', anno, mese, posizione, nullptr, -1, -1, dare, avere,
                  solaLettura);
    }
    if (vociLavoratore == 0) return 0;
    Elenco rvDare{"tele_rv",
                  {{"A ", &rv::RV_285},
                   {"D ", &rv::RV_IMPORTO_D},
                   {"F ", &rv::RV_IMPORTO_F},
                   {"H ", &rv::RV_IMPORTO_H},
                   {"P ", &rv::RV_IMPORTO_P},
                   {"S ", &rv::RV_IMPORTO_S},
                   {"L ", &rv::RV_IMPORTO_L},
                   {"N ", &rv::RV_IMPORTO_N}},
                  false,
                  0};
    Elenco rvAvere{"tele_rv",
                   {{"A ", &rv::RV_285},
                    {"E ", &rv::RV_IMPORTO_E},
                    {"G ", &rv::RV_IMPORTO_G},
                    {"I ", &rv::RV_IMPORTO_I},
                    {"Q ", &rv::RV_IMPORTO_Q},
                    {"T ", &rv::RV_IMPORTO_T},
                    {"O ", &rv::RV_IMPORTO_O},
                    {"V ", &rv::RV_IMPORTO_V},
                    {"V ", &rv::RV_IMPORTO_V_2}},
                   true,
                   1};
    if (dal2020) {
        std::erase_if(rvDare.voci, [](const auto& v) { return v.first[0] == 'H'; });
        std::erase_if(rvAvere.voci, [](const auto& v) { return v.first[0] == 'I'; });
    }
    int esito = 0;
    for (const Elenco* e : {&rvDare, &rvAvere})
        esito = somma(*e, azienda, 'C', anno, mese, posizione, lavoratore, progressivo, secondo,
                      dare, avere, solaLettura);
    if (dal2020)
        esito = fnTotaliInfoAggiuntiveTeleRV(azienda, anno, mese, posizione, lavoratore,
                                             progressivo, secondo, dare, avere);
    const Elenco sezioni[] = {{"tele_s", {{"F ", &ts::TS_IMPORTO_F}}, false, 0},
                              {"tele_s", {{"G ", &ts::TS_IMPORTO_G}}, true, 1}};
    for (const Elenco& e : sezioni)
        esito = somma(e, azienda, 'C', anno, mese, posizione, lavoratore, progressivo, secondo,
                      dare, avere, solaLettura);
    return esito;
}

}  // namespace kal::filing
