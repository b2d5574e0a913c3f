Output-Internal add_party_to_trunk (. internationalNumber, iSDNNumberingPlanE164, numberDigits : 'L2' .) 1 NetAP:1 null
Output-Internal add_party_to_trunk (. internationalNumber, iSDNNumberingPlanE164, numberDigits : 'L3' .) 2 NetAP:1 null
Output-Internal add_party_to_trunk (. internationalNumber, iSDNNumberingPlanE164, numberDigits : 'L1' .) 3 NetAP:1 null
Output-Internal add_party_to_trunk (. internationalNumber, iSDNNumberingPlanE164, numberDigits : 'L0' .) 3 NetAP:1 null
Go
Start-VORN-Com
Go-Forever
