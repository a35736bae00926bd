#include "filing_engine/reconciliation/totali_quadratura.hpp"

#include <cstdint>
#include <string>
#include <vector>

#include "filing_engine/allowances/esposizione_anf.hpp"
#include "filing_engine/posting/totali_sezione.hpp"
#include "filing_engine/reconciliation/totali_info_aggiuntive.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_r.hpp"

namespace kal::filing {

namespace {

using core::Dec;

constexpr int TR_ASSEGNI_FAMILIARI = 905;
constexpr int teleRDare[] = {811, 818, 842, 849, 963, 912, 977};
constexpr int teleRAvere[] = {856, 863, 870, 877, 884, 891, 898, TR_ASSEGNI_FAMILIARI,
                              929, 936, 919, 987, 994};
constexpr int telePDare[] = {742, 1231, 1238, 1252, 1259, 1273, 657, 451, 458, 664,
                             671, 678,  685,  615,  622,  629,  636, 643, 650, 968};

// One list of record types of an archive summed into one total.
struct Elenco {
    const char* archivio;
    std::vector<std::pair<const char*, int32_t>> voci;  // type (2 letters) and amount offset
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
        offset.push_back(importo);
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
        for (int o : teleRDare)
            aggiungi(dare, recordTeleR + o);
        // The family allowances are declared elsewhere from July 2020.
        const bool assegni = !nuovaEsposizione(pds::intero(recordTeleR, pds::tele_r::TR_ANNO),
                                               pds::intero(recordTeleR, pds::tele_r::TR_MESE));
        for (int o : teleRAvere)
            if (o != TR_ASSEGNI_FAMILIARI || assegni) aggiungi(avere, recordTeleR + o);
    }
    if (recordTeleP != nullptr)
        for (int o : telePDare)
            aggiungi(dare, recordTeleP + o);
    if (vociAzienda != 0) {
        const Elenco elenchiAzienda[] = {
            {"tele_da", {{"AD", 92}, {"BV", 46}, {"QV", 125}, {"VT", 114}, {"CA", 178}}, false, 0},
            {"tele_cig", {{"AD", 24}}, false, 1},
            {"tele_da",
             {{"AC", 103}, {"BR", 57}, {"RS", 68}, {"RT", 35}, {"CA", 185}, {"CC", 155}},
             true,
             1},
            {"tele_cig", {{"AC", 35}}, true, 1},
        };
        for (const Elenco& e : elenchiAzienda)
            somma(e, azienda, ' ', anno, mese, posizione, nullptr, -1, -1, dare, avere,
                  solaLettura);
    }
    if (vociLavoratore == 0) return 0;
    Elenco rvDare{"tele_rv",
                  {{"A ", 285},
                   {"D ", 71},
                   {"F ", 93},
                   {"H ", 115},
                   {"P ", 198},
                   {"S ", 237},
                   {"L ", 137},
                   {"N ", 176}},
                  false,
                  0};
    Elenco rvAvere{"tele_rv",
                   {{"A ", 285},
                    {"E ", 82},
                    {"G ", 104},
                    {"I ", 126},
                    {"Q ", 209},
                    {"T ", 248},
                    {"O ", 187},
                    {"V ", 330},
                    {"V ", 337}},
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
    const Elenco sezioni[] = {{"tele_s", {{"F ", 98}}, false, 0},
                              {"tele_s", {{"G ", 109}}, true, 1}};
    for (const Elenco& e : sezioni)
        esito = somma(e, azienda, 'C', anno, mese, posizione, lavoratore, progressivo, secondo,
                      dare, avere, solaLettura);
    return esito;
}

}  // namespace kal::filing
