Go
Output-Via SETUP_PARTY1 O
Proceed-Until 1
List-Process -
