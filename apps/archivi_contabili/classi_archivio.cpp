#include "apps/archivi_contabili/classi_archivio.hpp"

#include "archive_objects/causali/causali.hpp"
#include "archive_objects/clienti_fornitori/anagrafiche_cli_for.hpp"
#include "archive_objects/clienti_fornitori/cli_for.hpp"
#include "archive_objects/comunicazioni/aggregazioni.hpp"
#include "archive_objects/comunicazioni/legami.hpp"
#include "archive_objects/fatture_elettroniche/file_xml.hpp"
#include "archive_objects/fatture_elettroniche/indirizzi_invio.hpp"
#include "archive_objects/fatture_elettroniche/registro_invii.hpp"
#include "archive_objects/pagamenti_banche/banche.hpp"
#include "archive_objects/pagamenti_banche/conti_correnti.hpp"
#include "archive_objects/pagamenti_banche/pagamenti.hpp"
#include "archive_objects/pagamenti_banche/rate_pagamenti.hpp"
#include "archive_objects/scadenze/distinte.hpp"
#include "archive_objects/scadenze/scad.hpp"
#include "archive_objects/scadenze/scadenze.hpp"
#include "archive_objects/tabelle_generali/definizioni_acquisizione.hpp"
#include "archive_objects/tabelle_iva/codici_iva.hpp"
#include "archive_objects/tabelle_iva/dati_annuali_iva.hpp"
#include "archive_objects/tabelle_iva/gruppi_iva.hpp"
#include "archive_objects/tabelle_iva/tabella_forfettaria.hpp"

namespace kal::archivi::fronte {

namespace {

template <class Classe>
std::unique_ptr<IUniBusArchivio> perAzienda(int32_t azienda, int32_t tipoArchivio = 0) {
    auto c = std::make_unique<Classe>();
    c->ImpostaCodiceAzienda(azienda);
    if (tipoArchivio != 0) c->ImpostaTipoArchivio(tipoArchivio);
    return c;
}

// One line a class.
const ClasseArchivio CLASSI[] = {
    {"clienti", "Conti dei clienti (Ape)",
     [](int32_t a) { return perAzienda<cUniBusCliFor>(a, 1); }},
    {"fornitori", "Conti dei fornitori (Ape)",
     [](int32_t a) { return perAzienda<cUniBusCliFor>(a, 2); }},
    {"anagrafiche", "Anagrafiche di clienti e fornitori (CFAna)",
     [](int32_t a) { return perAzienda<cUniBusCFANA>(a); }},
    {"pagamenti", "Condizioni di pagamento (tabpagam)",
     [](int32_t) { return std::make_unique<cUniBusPagamenti>(); }},
    {"rate", "Rate delle condizioni di pagamento (ratescad)",
     [](int32_t) { return std::make_unique<cUniBusRATESCAD>(); }},
    {"banche", "Tabella delle banche (banche)",
     [](int32_t) { return std::make_unique<cUniBusBANCHE>(); }},
    {"conti", "Conti correnti dei soggetti (UniTCC)",
     [](int32_t) { return std::make_unique<cUniBusUNITCC>(); }},
    {"invii", "Registro degli invii delle fatture elettroniche (PrgFat)",
     [](int32_t) { return std::make_unique<cUniBusPrgFat>(); }},
    {"indirizzi", "Indirizzi dei destinatari delle fatture elettroniche (PrgFat)",
     [](int32_t) { return std::make_unique<cUniBusPRGFATInd>(); }},
    {"aggregazioni", "Aggregazioni dei clienti, contabilità (AgrCli)",
     [](int32_t a) {
         auto c = perAzienda<cUniBusAGGREG>(a, 1);
         c->ImpostaTipoMovimento(1);
         return c;
     }},
    {"specifiche", "Specifiche di acquisizione dei dati (SpeAcq)",
     [](int32_t a) { return perAzienda<cUniBusSPEACQ>(a); }},
    {"legami", "Legami dei documenti dei clienti, contabilità (LegCli)",
     [](int32_t a) {
         auto c = perAzienda<cUniBusLEGAMI>(a, 1);
         c->ImpostaTipoMovimento(1);
         return c;
     }},
    {"filexml", "Registro dei file XML delle fatture elettroniche (XmlFIL)",
     [](int32_t a) { return perAzienda<cUniBusXmlFil>(a); }},
    {"forfettaria", "Tabella forfettaria IVA e redditi (TabForf)",
     [](int32_t) { return std::make_unique<cCntBusTABFORF>(); }},
    {"codiciiva", "Codici IVA (Civa)", [](int32_t) { return std::make_unique<cUniBusCIVA>(); }},
    {"ivaannuale", "Dati annuali dei codici IVA (CivaAn)",
     [](int32_t) { return std::make_unique<cUniBusCIVAAN>(); }},
    {"gruppiiva", "Adesioni ai gruppi IVA (UniGru)",
     [](int32_t) { return std::make_unique<cUniBusUNIGRU>(); }},
    {"scadenze", "Scadenze ed effetti, contabilità (CNTSCA)",
     [](int32_t a) { return perAzienda<cUniBusCNTSCA>(a); }},
    {"scadsoggetti", "Scadenze attive e passive dei soggetti (scad)",
     [](int32_t a) { return perAzienda<cUniBusSCAD>(a); }},
    {"causali", "Causali contabili (CausaB)",
     [](int32_t) { return std::make_unique<cUniBusCAUSAB>(); }},
    {"distinte", "Distinte di presentazione, contabilità (CNTDIS)",
     [](int32_t a) { return perAzienda<cUniBusCNTDIS>(a); }},
};

}  // namespace

std::span<const ClasseArchivio> classiArchivio() {
    return CLASSI;
}

const ClasseArchivio* trovaClasse(std::string_view nome) {
    for (const auto& c : CLASSI)
        if (c.nome == nome) return &c;
    return nullptr;
}

}  // namespace kal::archivi::fronte
