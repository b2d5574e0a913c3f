"""A call through xchrig_rtsim on the broker, driven with the dune module.

The simulator must be connected to the broker (qrvbroker) and running with "Start-QRV-Env"
and "Go-Forever" at its monitor. The script sets up trunks A and B, routes party2 to trunk B,
calls party2 from trunk A, answers the call on trunk B and releases it from trunk A; every
text and answer is printed by the module ("Sending of ... done", "Got signal ...").
"""
import dune


def exchange(text, answers):
    """Sends the text, then waits for that many answers; their texts. A text is sent only once
    the answers to the one before it are in: the simulator takes what has come together."""
    dune.send(text)
    return [dune.receive(1) for _ in range(answers)]


def sender(answer):
    """The PId "NODE HANDLE" of the process that sent the answer: the receiver to name for it."""
    return ' '.join(answer.split()[3:5])


dune.attach()
trunk_a = sender(exchange('init_trunk_req 0 0 0 0 trunkA tb_ref_point', 1)[0])
trunk_b = sender(exchange('init_trunk_req 0 0 0 0 trunkB tb_ref_point', 1)[0])
exchange('add_party_to_trunk 0 0 0 0 party2 trunkB', 0)
exchange(f'SETUP {trunk_a} 0 0 (. 6, 0, party2 .)', 2)
exchange(f'ALERTING {trunk_b} 0 0 (. 6, 0 .)', 1)
exchange(f'CONNEC {trunk_b} 0 0 (. 6, 0 .)', 2)
exchange(f'CONNECT_ACKNOWLEDGE {trunk_a} 0 0 (. 6 .)', 0)
exchange(f'RELEASE {trunk_a} 0 0 (. 6, 0, no31 .)', 2)
exchange(f'RELEASE_COMPLETE {trunk_b} 0 0 (. 6, no31 .)', 0)
dune.detach()
